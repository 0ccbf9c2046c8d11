// End-to-end helpers of the screen reader's tests: a test game page started with a scenario
// written for the test, waited for until its location mark is on the screen, and the page's
// geometry in game-window coordinates.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/PixelGeometry.h"
#include "tests/e2e/GamePageProcess_win.h"

// Writes the scenario text to a file of the test's own; its Windows path.
std::string WriteScenario(const std::string& name, const std::string& text);

// Where the page child stands in its frame, and the frame's size, for a page of the kind and page
// size (a page started and closed to measure it).
struct PageGeometry {
    PixelPoint pageOrigin; // game-window coordinates of the page's top-left corner
    int windowWidth = 0;
    int windowHeight = 0;
};
PageGeometry MeasurePage(const std::string& kind);

// Starts the page and waits until the scene's location mark for the page anchor `anchor` (page
// coordinates) shows on the screen, the page in front.
bool StartPainted(GamePageProcess& page, const std::vector<std::string>& args, int locationMark, PixelPoint anchor,
                  const char* pageClass);

// A scene of one location mark (the anchor mark, or a fallback mark) and nothing else, anchored
// at the page point.
std::string MarkScene(const std::string& name, PixelPoint anchor, int mark);

inline void PrintTo(const PixelPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

// Counts the log lines holding the text.
int CountLogLines(const GamePageProcess& page, const std::string& text, size_t after = 0);
