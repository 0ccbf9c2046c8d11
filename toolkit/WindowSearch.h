// Window search filters: which top-level windows may show the game, and whether a child
// window's title or class name holds the wanted strings. Plain functions of a window's
// description, so that recorded windows can be judged anywhere; WindowSearch_win.h enumerates
// the real windows with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/CString.h"
#include "framework/PixelGeometry.h"

// Buffers the texts are read into; each keeps one character less than its size.
constexpr int TopWindowTitleBufferSize = 250;
constexpr int TopWindowClassBufferSize = 100;
constexpr int ChildTextBufferSize = 16768;

// The window style's minimised bit.
constexpr std::uint32_t MinimizedStyleBit = 0x20000000;

// A window as the filters see it; title and class name already cut to their buffers.
struct WindowDescription {
    bool visible = false;
    std::uint32_t style = 0;
    std::string title;
    std::string className;
    PixelRect rect; // the window rectangle, screen coordinates
};

// The first rule that drops a top-level window, tested in this order, or Candidate.
enum class TopWindowVerdict { Candidate, NotVisible, Minimized, Untitled, ExcludedClass, StoreTitle, TooSmall };

TopWindowVerdict JudgeTopWindow(const WindowDescription& window);

// Class-name parts of the shell, common tools and other programs, in the order they are tested.
constexpr int ExcludedClassPartCount = 40;
extern const char* const ExcludedClassParts[ExcludedClassPartCount];

// Whether text contains part; without caseSensitive, letters A-Z and a-z compare equal.
bool ContainsText(const char* text, const char* part, bool caseSensitive);

// A child's title or class name matches when it is not empty, holds every include string and
// none of the exclude strings.
bool ChildTextMatches(const char* text, const std::vector<CString>& include, const std::vector<CString>& exclude,
                      bool caseSensitive);
