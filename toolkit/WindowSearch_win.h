// Window search on the real desktop: the candidate top-level windows that may show the game,
// descendants found by title or class name, and a window's top-level ancestor. The rules
// themselves are in WindowSearch.h. User-interface thread only.
#pragma once

#include <windows.h>

#include <vector>

#include "framework/CString.h"
#include "toolkit/WindowSearch.h"

// One child search: copies of the caller's lists, the case flag, the window found so far and
// the buffer each child's text is read into (one allocation for the whole enumeration).
struct ChildSearchContext {
    std::vector<CString> include;
    std::vector<CString> exclude;
    bool caseSensitive = false;
    HWND found = nullptr;
    std::vector<char> text = std::vector<char>(ChildTextBufferSize);
};

// Appends the candidate top-level windows, front to back, to the list (which is not cleared
// first); returns the list's size afterwards.
int EnumCandidateWindows(std::vector<HWND>& candidates);

// EnumWindows callback; lParam is the candidate list. Always goes on.
BOOL CALLBACK TopWindowProc(HWND window, LPARAM candidates);

// The first descendant (children of children too, in the platform's order) whose title or
// class name holds every include string and no exclude string; nullptr when there is none.
HWND FindChildByTitles(HWND parent, const std::vector<CString>& include, const std::vector<CString>& exclude,
                       bool caseSensitive);
HWND FindChildByClasses(HWND parent, const std::vector<CString>& include, const std::vector<CString>& exclude,
                        bool caseSensitive);
HWND FindChildByTitle(HWND parent, const char* title, bool caseSensitive);
HWND FindChildByClass(HWND parent, const char* className, bool caseSensitive);

// EnumChildWindows callbacks; lParam is the ChildSearchContext. FALSE stops at a match.
BOOL CALLBACK ChildByTitleProc(HWND window, LPARAM context);
BOOL CALLBACK ChildByClassProc(HWND window, LPARAM context);

// The ancestor just below the desktop (the window itself when it has no parent); nullptr for
// nullptr and the desktop window for the desktop window.
HWND GetTopLevelWindow(HWND window);
