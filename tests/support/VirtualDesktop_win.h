// A desktop of the test's own. Wine here runs without a window manager, so on the bare display
// nothing minimises; on a desktop of its own Wine manages the windows itself, minimising and
// restoring them as Windows does. Nothing of the prefix's settings changes.
//
// Shown: a virtual desktop as large as the test display, made by an explorer of its own (which
// brings its own notification area and ends when the desktop is no longer used).
// Hidden: a desktop of a window station that is not shown, where Wine starts no explorer, so
// there is no notification area at all.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class VirtualDesktop {
public:
    enum Kind { Shown, Hidden };
    explicit VirtualDesktop(Kind kind = Shown);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // True once the desktop is up.
    bool IsUp() const { return m_desktop != nullptr; }
    // The name a program is started on it with.
    const std::string& Name() const { return m_name; }
    // Runs the body on a thread of this process attached to the desktop, so that the windows it
    // makes, finds and drives are those of the desktop; returns when the body has. False when
    // the thread could not come to the desktop (the body did not run).
    bool Run(const std::function<void()>& body) const;

private:
    void StartShown(const std::string& name);
    void MakeHidden(const std::string& name);

    std::string m_name;
    PROCESS_INFORMATION m_explorer = {};
    HWINSTA m_station = nullptr;
    HDESK m_desktop = nullptr;
};
