// The panel's timers and play cycles: the monitor cycle, auto-play, Show Hint, Play Hint, the
// play-time limit, the elapsed time, the foreground watch and the worker polls.
#include "panel/CBaseTemplateDlg_win.h"

void CBaseTemplateDlg::OnTimer(UINT_PTR id)
{
    switch (id) {
    case IDT_TRAY:
        KillTimer(IDT_TRAY);
        MinimizeToTray();
        break;
    case IDT_MONITOR:
        MonitorCycle();
        break;
    case IDT_SHOW_ELAPSED:
        KillTimer(IDT_SHOW_ELAPSED);
        m_showElapsed = true;
        break;
    default:
        break;
    }
}

void CBaseTemplateDlg::MonitorCycle() {}

void CBaseTemplateDlg::MonitorStep() {}

void CBaseTemplateDlg::AutoPlayCycle() {}

void CBaseTemplateDlg::AutoPlayStep() {}

void CBaseTemplateDlg::OnAutoPlay() {}

void CBaseTemplateDlg::StopAutoPlay() {}

void CBaseTemplateDlg::OnShowHint() {}

void CBaseTemplateDlg::OnPlayHint() {}

void CBaseTemplateDlg::ArmPlayTimeTimer() {}

void CBaseTemplateDlg::PollHintWorker() {}

void CBaseTemplateDlg::PollPlayWorker() {}

void CBaseTemplateDlg::ShowElapsedTime() {}

void CBaseTemplateDlg::ForegroundWatch() {}
