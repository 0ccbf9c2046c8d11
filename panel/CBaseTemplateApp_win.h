// CBaseTemplateApp: the program's application object. Its start runs the control panel as a
// modal dialog and returns FALSE, so the process ends when the panel ends.
#pragma once

#include "framework/CWinApp_win.h"

class CBaseTemplateApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
