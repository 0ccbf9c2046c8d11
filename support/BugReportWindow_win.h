// The support library's bug-report window: a top-level window of class "libBRDlg" titled
// "Send Bug Report". It is modeless and lives until the user closes it; the panel's monitor
// cycle pauses while it exists.
#pragma once

inline constexpr char BugReportWindowClass[] = "libBRDlg";
inline constexpr char BugReportWindowTitle[] = "Send Bug Report";

// Opens the window, or brings the open one to the front.
void ShowBugReportWindow(const char* tag);
