#include "tests/gamepage/GamePageOptions.h"

#include <cstdio>

#include "screen/LocationFacts.h"

namespace
{

constexpr BrowserKind BrowserKinds[] = {
    {"chrome", ChromeClass, nullptr, nullptr, ChromePageClass},
    {"firefox", FirefoxClass, nullptr, nullptr, "MozillaContentWindowClass"},
    {"ie", InternetExplorerClass, nullptr, nullptr, "Internet Explorer_Server"},
    {"edge", EdgeFrameClass, "ApplicationFrameInputSinkWindow", EdgeChildTitle, EdgePageClass},
    {"none", "GamePageFrame", nullptr, nullptr, "GamePageView"},
};

// "<a>x<b>" or "<a>,<b>" with two numbers within [lowest, highest].
bool ParsePair(const std::string& text, char separator, int lowest, int highest, int& a, int& b)
{
    int first = 0;
    int second = 0;
    char sep = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &first, &sep, &second, &rest) != 3 || sep != separator)
        return false;
    if (first < lowest || first > highest || second < lowest || second > highest)
        return false;
    a = first;
    b = second;
    return true;
}

// "press:<n>" (n from 1), "ctrl+0" or "after:<ms>".
bool ParseCloseMoment(const std::string& text, CloseMoment& moment)
{
    if (text == "ctrl+0") {
        moment = {CloseMoment::CtrlZero, 0};
        return true;
    }
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string kind = text.substr(0, colon);
    int number = 0;
    char rest = 0;
    if (std::sscanf(text.c_str() + colon + 1, "%d%c", &number, &rest) != 1 || number < 1 || number > 600000)
        return false;
    if (kind == "press")
        moment = {CloseMoment::Press, number};
    else if (kind == "after")
        moment = {CloseMoment::After, number};
    else
        return false;
    return true;
}

// "<scene> move <x>,<y>", "<scene> size <w>x<h>" or "<scene> minimize".
bool ParseWindowChange(const std::string& text, SceneWindowChange& change)
{
    const size_t space = text.find(' ');
    if (space == std::string::npos || space == 0)
        return false;
    change.scene = text.substr(0, space);
    const std::string action = text.substr(space + 1);
    if (action == "minimize") {
        change.kind = SceneWindowChange::Kind::Minimize;
        return true;
    }
    if (action.rfind("move ", 0) == 0) {
        change.kind = SceneWindowChange::Kind::Move;
        return ParsePair(action.substr(5), ',', -4000, 4000, change.x, change.y);
    }
    if (action.rfind("size ", 0) == 0) {
        change.kind = SceneWindowChange::Kind::Size;
        return ParsePair(action.substr(5), 'x', 100, 4000, change.x, change.y);
    }
    return false;
}

} // namespace

const char* const GamePageUsage =
    "usage: GamePage [--scenario FILE] [--scene NAME] [--kind chrome|firefox|ie|edge|none]\n"
    "                [--page-size WxH] [--pos X,Y] [--log FILE] [--close-on press:N|ctrl+0|after:MS]\n"
    "                [--on-scene \"SCENE move X,Y|size WxH|minimize\"]...";

const BrowserKind* FindBrowserKind(const std::string& name)
{
    for (const BrowserKind& kind : BrowserKinds) {
        if (name == kind.name)
            return &kind;
    }
    return nullptr;
}

GamePageOptionsResult ParseGamePageOptions(const std::vector<std::string>& args)
{
    GamePageOptionsResult result;
    GamePageOptions& options = result.options;
    options.kind = FindBrowserKind("chrome");
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            result.message = "option \"" + name + "\" needs a value";
            return result;
        }
        const std::string& value = args[++i];
        bool good = true;
        if (name == "--scenario")
            options.scenarioPath = value;
        else if (name == "--scene")
            options.startScene = value;
        else if (name == "--log")
            options.logPath = value;
        else if (name == "--kind")
            good = (options.kind = FindBrowserKind(value)) != nullptr;
        else if (name == "--page-size")
            good = ParsePair(value, 'x', 100, 4000, options.pageWidth, options.pageHeight);
        else if (name == "--pos")
            good = ParsePair(value, ',', -4000, 4000, options.windowX, options.windowY);
        else if (name == "--close-on")
            good = ParseCloseMoment(value, options.close);
        else if (name == "--on-scene") {
            SceneWindowChange change;
            good = ParseWindowChange(value, change);
            if (good)
                options.windowChanges.push_back(change);
        } else {
            result.message = "unknown option \"" + name + "\"";
            return result;
        }
        if (!good) {
            result.message = "bad value \"" + value + "\" for " + name;
            return result;
        }
    }
    result.ok = true;
    return result;
}
