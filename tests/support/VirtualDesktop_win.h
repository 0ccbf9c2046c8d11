// A Wine virtual desktop of the test's own, as large as the test display. Wine here runs without
// a window manager, so on the bare display nothing minimises; on a virtual desktop Wine manages
// the windows itself, minimising and restoring them as Windows does. Nothing of the prefix's
// settings changes: the desktop is made by its own explorer, which ends when the desktop is no
// longer used.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // True once the desktop is up with its own windows.
    bool IsUp() const { return m_desktop != nullptr; }
    const std::string& Name() const { return m_name; }
    // Runs the body on a thread of this process attached to the desktop, so that the windows it
    // makes, finds and drives are those of the desktop; returns when the body has. False when
    // the thread could not come to the desktop (the body did not run).
    bool Run(const std::function<void()>& body) const;

private:
    std::string m_name;
    PROCESS_INFORMATION m_explorer = {};
    HDESK m_desktop = nullptr;
};
