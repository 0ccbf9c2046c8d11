// The click audit of the window tests: every button event that reaches the screen is seen from
// outside the program that makes it, with the page's rectangles at that moment, and checked
// against the page's window, the screen and what the page says the click fell on.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

class GamePageProcess;

struct WitnessedClick {
    POINT screen{};
    DWORD time = 0; // the event's own time stamp, in ms
    bool press = true;
    bool secondary = false;
    HWND page = nullptr;    // the page window followed at the time
    bool pageShown = false; // it existed, visible and not minimised
    RECT pageWindow{};      // the page's window rectangle on the screen at the time
    RECT pageClient{};      // its client area on the screen at the time
    RECT screenRect{};      // the virtual screen at the time
};

std::string DescribeWitnessedClick(const WitnessedClick& click);

// Records every primary and secondary button press and release on the screen from construction
// to destruction, through a low-level mouse hook on a thread of its own.
class ClickWitness {
public:
    // Takes the rectangles of this page window with each event (none: the page is not shown).
    explicit ClickWitness(HWND pageWindow);
    ClickWitness(const ClickWitness&) = delete;
    ClickWitness& operator=(const ClickWitness&) = delete;
    ~ClickWitness();

    // Whether the hook is in place; without it the witness sees nothing.
    bool Watching() const { return m_watching.load(std::memory_order_acquire); }
    // From now on the rectangles are taken of this window (the game moved to another page).
    void Follow(HWND pageWindow) { m_page.store(pageWindow, std::memory_order_release); }
    std::vector<WitnessedClick> Clicks() const;
    std::vector<WitnessedClick> Presses() const;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM message, LPARAM data);
    void Run();
    void Record(WPARAM message, const MSLLHOOKSTRUCT& event);

    std::atomic<HWND> m_page;
    std::atomic<bool> m_watching{false};
    std::atomic<bool> m_started{false};
    std::atomic<DWORD> m_threadId{0};
    mutable std::mutex m_lock;
    std::vector<WitnessedClick> m_clicks;
    std::thread m_thread;
};

// Fails, naming the click, when a witnessed press or release lies outside the screen, outside the
// page's window or its client area, or was not received by the page; or when the page's log shows
// a click on nothing or on something its scene does not show. The page's log is read from line
// `firstLogLine` on: earlier lines belong to an earlier phase of the test.
::testing::AssertionResult EveryClickOnAShownTarget(const ClickWitness& witness, const GamePageProcess& page,
                                                    size_t firstLogLine = 0);
