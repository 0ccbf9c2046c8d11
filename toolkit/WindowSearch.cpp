#include "toolkit/WindowSearch.h"

#include <cstring>

const char* const ExcludedClassParts[ExcludedClassPartCount] = {
    "ThumbnailClass",         "Button",
    "Shell_TrayWnd",          "Progman",
    "SysListView32",          "SHELLDLL_DefView",
    "SysHeader",              "CabinetWClass",
    "Desktop User Picture",   "DV2ControlHost",
    "SideBar",                "tooltips_class",
    "WorkerW",                "Internet Explorer_Hidden",
    "ComboLBox",              "ThumbnailStackClass",
    "#32770",                 "libBRDlg",
    "TCallMonitorForm",       "HwndWrapper",
    "WindowsForms",           "ACMON",
    "PortalZorvoMain",        "ROCKETDOCK",
    "wndclass NumLock OSD",   "BasicWindow",
    "TStarForm",              "RfFloatingBar",
    "TForm1",                 "Afx:0000000000400000:0",
    "CompatWindowDesktop",    "StartMenuSearchPane",
    "MagnifierWindow",        "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow", "PokkiSimpleAppClass",
    "OSKMainClass",           "CisMainWizard",
    "OtakuSoftware",          "Qt5QWindow",
};

namespace {

const int MaxSkippedWidth = 450;
const int MaxSkippedHeight = 400;

bool HasExcludedClass(const std::string& className)
{
    for (const char* part : ExcludedClassParts) {
        if (className.find(part) != std::string::npos)
            return true;
    }
    return false;
}

char FoldAsciiCase(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool StartsWithFolded(const char* text, const char* part)
{
    for (; *part; ++text, ++part) {
        if (FoldAsciiCase(*text) != FoldAsciiCase(*part))
            return false;
    }
    return true;
}

} // namespace

TopWindowVerdict JudgeTopWindow(const WindowDescription& window)
{
    if (!window.visible)
        return TopWindowVerdict::NotVisible;
    if (window.style & MinimizedStyleBit)
        return TopWindowVerdict::Minimized;
    if (window.title.empty())
        return TopWindowVerdict::Untitled;
    if (HasExcludedClass(window.className))
        return TopWindowVerdict::ExcludedClass;
    if (window.title.find("Microsoft Store") != std::string::npos)
        return TopWindowVerdict::StoreTitle;
    // In 64 bits: a rectangle spanning the whole int range must not overflow.
    const long long width = static_cast<long long>(window.rect.right) - window.rect.left;
    const long long height = static_cast<long long>(window.rect.bottom) - window.rect.top;
    if (width <= MaxSkippedWidth || height <= MaxSkippedHeight)
        return TopWindowVerdict::TooSmall;
    return TopWindowVerdict::Candidate;
}

bool ContainsText(const char* text, const char* part, bool caseSensitive)
{
    if (caseSensitive)
        return std::strstr(text, part) != nullptr;
    // A mismatch ends at the text's NUL at the latest, since the folded NUL equals only NUL.
    for (const char* start = text;; ++start) {
        if (StartsWithFolded(start, part))
            return true;
        if (!*start)
            return false;
    }
}

bool ChildTextMatches(const char* text, const std::vector<CString>& include, const std::vector<CString>& exclude,
                      bool caseSensitive)
{
    if (!*text)
        return false;
    for (const CString& part : include) {
        if (!ContainsText(text, part, caseSensitive))
            return false;
    }
    for (const CString& part : exclude) {
        if (ContainsText(text, part, caseSensitive))
            return false;
    }
    return true;
}
