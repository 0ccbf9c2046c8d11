// Resource numbers of the framework tests' dialogs.
#pragma once

#define IDD_EVENTS 200
#define IDC_PRESS 1001
#define IDC_BLACK 1002
#define IDC_OWNER_DRAWN 1003
