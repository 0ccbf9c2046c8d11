// The test game page's command line and the browser kinds it can pose as.
#pragma once

#include <string>
#include <vector>

#include "screen/LocationFacts.h"

// One browser kind: the class of the top-level window, the page child's class and, for the
// frame-hosted kind, the class and title of the child that holds the page.
struct BrowserKind {
    const char* name;
    const char* frameClass;
    const char* hostClass; // nullptr: the page sits directly in the frame
    const char* hostTitle;
    const char* pageClass;
};

const BrowserKind* FindBrowserKind(const std::string& name);

// When the page closes itself, so that a test can take it away at a chosen moment of the program
// that reads it: at its Nth press, at the zoom reset's Ctrl+0, or a time after it came up.
struct CloseMoment {
    enum Kind { Never, Press, CtrlZero, After };
    Kind kind = Never;
    int count = 0; // the press's number, or milliseconds
};

// What the page does to its own window when it enters a scene: the tests' stand-in for a user
// moving, resizing or minimising the browser in the middle of a game.
struct SceneWindowChange {
    enum class Kind { Move, Size, Minimize } kind = Kind::Move;
    std::string scene;
    int x = 0; // the window's new top-left corner, or the page's new size
    int y = 0;
};

struct GamePageOptions {
    std::string scenarioPath; // empty: a blank scene
    std::string startScene;   // empty: the scenario's first scene
    const BrowserKind* kind = nullptr;
    int pageWidth = PageWidth;
    int pageHeight = ChromePageHeight;
    int windowX = 20;
    int windowY = 20;
    std::string logPath = "GamePage.log";
    std::vector<SceneWindowChange> windowChanges;
    CloseMoment close;
};

struct GamePageOptionsResult {
    bool ok = false;
    std::string message;
    GamePageOptions options;
};

// Arguments without the program name.
GamePageOptionsResult ParseGamePageOptions(const std::vector<std::string>& args);

extern const char* const GamePageUsage;
