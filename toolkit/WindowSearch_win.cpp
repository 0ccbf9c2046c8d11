#include "toolkit/WindowSearch_win.h"

namespace {

WindowDescription DescribeTopWindow(HWND window)
{
    WindowDescription description;
    description.visible = IsWindowVisible(window) != FALSE;
    description.style = static_cast<std::uint32_t>(GetWindowLongA(window, GWL_STYLE));
    char title[TopWindowTitleBufferSize];
    description.title.assign(title, GetWindowTextA(window, title, TopWindowTitleBufferSize));
    char className[TopWindowClassBufferSize];
    description.className.assign(className, GetClassNameA(window, className, TopWindowClassBufferSize));
    RECT rect{};
    // A window destroyed meanwhile keeps an empty rectangle and so is dropped as too small.
    GetWindowRect(window, &rect);
    description.rect = {rect.left, rect.top, rect.right, rect.bottom};
    return description;
}

using ReadChildText = int(WINAPI*)(HWND, LPSTR, int);

BOOL MatchChild(HWND window, LPARAM lParam, ReadChildText readText)
{
    auto& context = *reinterpret_cast<ChildSearchContext*>(lParam);
    if (readText(window, context.text.data(), static_cast<int>(context.text.size())) <= 0)
        return TRUE;
    if (!ChildTextMatches(context.text.data(), context.include, context.exclude, context.caseSensitive)) {
        context.found = nullptr;
        return TRUE;
    }
    context.found = window;
    return FALSE;
}

HWND FindChild(HWND parent, const std::vector<CString>& include, const std::vector<CString>& exclude,
               bool caseSensitive, WNDENUMPROC proc)
{
    ChildSearchContext context;
    context.include = include;
    context.exclude = exclude;
    context.caseSensitive = caseSensitive;
    EnumChildWindows(parent, proc, reinterpret_cast<LPARAM>(&context));
    return context.found;
}

} // namespace

int EnumCandidateWindows(std::vector<HWND>& candidates)
{
    EnumWindows(TopWindowProc, reinterpret_cast<LPARAM>(&candidates));
    return static_cast<int>(candidates.size());
}

BOOL CALLBACK TopWindowProc(HWND window, LPARAM candidates)
{
    if (JudgeTopWindow(DescribeTopWindow(window)) == TopWindowVerdict::Candidate)
        reinterpret_cast<std::vector<HWND>*>(candidates)->push_back(window);
    return TRUE;
}

HWND FindChildByTitles(HWND parent, const std::vector<CString>& include, const std::vector<CString>& exclude,
                       bool caseSensitive)
{
    return FindChild(parent, include, exclude, caseSensitive, ChildByTitleProc);
}

HWND FindChildByClasses(HWND parent, const std::vector<CString>& include, const std::vector<CString>& exclude,
                        bool caseSensitive)
{
    return FindChild(parent, include, exclude, caseSensitive, ChildByClassProc);
}

HWND FindChildByTitle(HWND parent, const char* title, bool caseSensitive)
{
    return FindChildByTitles(parent, {CString(title)}, {}, caseSensitive);
}

HWND FindChildByClass(HWND parent, const char* className, bool caseSensitive)
{
    return FindChildByClasses(parent, {CString(className)}, {}, caseSensitive);
}

BOOL CALLBACK ChildByTitleProc(HWND window, LPARAM context) { return MatchChild(window, context, GetWindowTextA); }

BOOL CALLBACK ChildByClassProc(HWND window, LPARAM context) { return MatchChild(window, context, GetClassNameA); }

HWND GetTopLevelWindow(HWND window)
{
    if (!window)
        return nullptr;
    const HWND desktop = GetDesktopWindow();
    if (window == desktop)
        return desktop;
    for (;;) {
        HWND parent = GetParent(window);
        if (!parent || parent == desktop)
            return window;
        window = parent;
    }
}
