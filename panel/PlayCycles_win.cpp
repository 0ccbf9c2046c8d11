// The panel's timers and play cycles: the monitor cycle, auto-play, Show Hint, Play Hint, the
// play-time limit, the elapsed time, the foreground watch and the worker polls.
//
// Every cycle kills its own timer before it works and sets it again at the end, so a slow step
// stretches the period instead of queueing ticks.
#include <windows.h>

#include <atomic>
#include <optional>

#include "framework/COleDateTime.h"
#include "game/EnginePoint.h"
#include "game/RegionIndex.h"
#include "panel/AutoPlayRules.h"
#include "panel/CBaseTemplateDlg_win.h"
#include "panel/ForegroundWatchState.h"
#include "panel/HoldToStop.h"
#include "panel/PlayTimers.h"
#include "screen/LocationState.h"
#include "settings/OptionSet.h"
#include "toolkit/Input_win.h"
#include "toolkit/PlayFlags.h"

namespace {

constexpr int PrimaryButton = 0;
// The pointer is moved this far up when auto-play starts, off the AutoPlay button.
constexpr int StartNudgePixels = 25;

HoldToStop g_holdToStop;
ForegroundWatchState g_foregroundWatchState;

// The support library's report window pauses the monitor cycle while it is open.
bool BugReportWindowOpen() { return FindWindowA("libBRDlg", "Send Bug Report") != nullptr; }

bool WorkerBusy() { return g_workerBusy.load(std::memory_order_acquire); }

PixelPoint CursorPoint()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

} // namespace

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
    case IDT_AUTOPLAY:
        AutoPlayCycle();
        break;
    case IDT_PLAY_TIME:
        KillTimer(IDT_PLAY_TIME);
        g_playTimeExpired = true;
        break;
    case IDT_ELAPSED:
        ShowElapsedTime();
        break;
    case IDT_SHOW_ELAPSED:
        KillTimer(IDT_SHOW_ELAPSED);
        m_showElapsed = true;
        break;
    case IDT_FOREGROUND:
        ForegroundWatch();
        break;
    case IDT_WAIT_HINT:
        PollHintWorker();
        break;
    case IDT_WAIT_PLAY:
        PollPlayWorker();
        break;
    default:
        break;
    }
}

void CBaseTemplateDlg::MonitorCycle()
{
    KillTimer(IDT_MONITOR);
    if (!BugReportWindowOpen()) {
        if (m_gameScreen.IsLocated() || m_gameScreen.Locate())
            MonitorStep();
        else if (!m_gameScreen.HasWindow())
            SetSkinText(0, "Game Not Found", TRUE);
        else
            SetSkinText(0, g_zoomResetPending ? "searching for game area" : "Searching for game area", TRUE);
    }
    SetTimer(IDT_MONITOR, MonitorPeriodMs);
}

void CBaseTemplateDlg::MonitorStep()
{
    if (!g_autoPlay) {
        const CString state = m_gameScreen.ReadScreen();
        UpdateStatistics(state);
        m_display.SetState(state);
        if (g_alwaysHint)
            m_display.SetHint(m_engine.DecideClicks(state));
    }
    const char* status = WorkerBusy() ? "Thinking..." : g_autoPlay ? "Playing..." : "Monitoring game...";
    SetSkinText(0, status, TRUE);
}

void CBaseTemplateDlg::AutoPlayCycle()
{
    KillTimer(IDT_AUTOPLAY);
    if (m_readyForMove)
        AutoPlayStep();
    if (!m_gameScreen.HasWindow())
        StopAutoPlay();

    const bool held = g_autoPlay && IsMouseButtonDown(PrimaryButton);
    if (g_holdToStop.Sample(GetTickCount(), held, CursorPoint())) {
        POINT cursor{};
        GetCursorPos(&cursor);
        if (WindowFromPoint(cursor) != GetDlgItem(IDC_AUTOPLAY))
            StopAutoPlay();
    }

    if (g_autoPlay)
        SetTimer(IDT_AUTOPLAY, AutoPlayPeriodMs(g_playSpeed));
}

void CBaseTemplateDlg::AutoPlayStep()
{
    const CString state = m_gameScreen.ReadScreen();
    UpdateStatistics(state);
    m_display.SetState(state);
    if (StopsAtGameOver(state)) {
        StopAutoPlay();
        return;
    }

    m_readyForMove = false;
    const std::optional<ClickList> clicks = DecideUnlessWorkerRuns([&] { return m_engine.DecideClicks(state); });
    if (!clicks) {
        SetTimer(IDT_WAIT_PLAY, WorkerPollMs);
        return;
    }
    m_readyForMove = m_gameScreen.PlayClicks(*clicks);
    if (g_singleMove && SingleMoveEnds(clicks->empty(), GetTickCount(), g_playHintTick))
        StopAutoPlay();
}

void CBaseTemplateDlg::OnAutoPlay()
{
    if (!g_autoPlay && !m_gameScreen.Locate())
        return;
    g_autoPlay = !g_autoPlay;

    if (g_autoPlay) {
        if (!g_singleMove) {
            POINT cursor{};
            GetCursorPos(&cursor);
            SetCursorPos(cursor.x, cursor.y - StartNudgePixels);
        }
        SetTimer(IDT_AUTOPLAY, FirstAutoPlayDelayMs);
        g_playTimeExpired = false;
        ArmPlayTimeTimer();
        m_autoPlayStart = COleDateTime::GetCurrentTime();
        SetTimer(IDT_ELAPSED, ElapsedPeriodMs);
        g_holdToStop.Reset();
        g_foregroundWatchState.Reset();
    } else {
        g_singleMove = false;
        KillTimer(IDT_AUTOPLAY);
        KillTimer(IDT_PLAY_TIME);
        KillTimer(IDT_ELAPSED);
    }

    HoldPlayAgainForPlayTime();

    if (g_autoPlay) {
        if (!m_gameScreen.IsForeground())
            m_gameScreen.Activate();
        SetTimer(IDT_FOREGROUND, ForegroundLookMs);
    } else {
        KillTimer(IDT_FOREGROUND);
    }
    SetAutoPlayLook(g_autoPlay);
}

void CBaseTemplateDlg::StopAutoPlay()
{
    if (g_autoPlay)
        OnAutoPlay();
}

void CBaseTemplateDlg::OnShowHint()
{
    if (!m_gameScreen.IsLocated() || g_autoPlay || !m_readyForMove)
        return;
    const CString state = m_gameScreen.ReadScreen();
    m_display.SetState(state);
    UpdateStatistics(state);
    const ClickList clicks = m_engine.DecideClicks(state);
    if (WorkerBusy())
        SetTimer(IDT_WAIT_HINT, WorkerPollMs);
    else
        m_display.SetHint(clicks);
}

void CBaseTemplateDlg::OnPlayHint()
{
    if (!m_gameScreen.IsLocated() || g_autoPlay || !m_readyForMove)
        return;
    g_playHintTick = GetTickCount();
    // One-move mode lasts only as long as the auto-play it starts: when auto-play cannot start,
    // the next AutoPlay must not play a single move.
    g_singleMove = true;
    OnAutoPlay();
    if (!g_autoPlay)
        g_singleMove = false;
}

void CBaseTemplateDlg::ArmPlayTimeTimer()
{
    const PlayTimeLimit limit = PlayTimeLimitFor(g_playTime);
    if (limit.action == PlayTimeAction::Arm)
        SetTimer(IDT_PLAY_TIME, limit.periodMs);
    else if (limit.action == PlayTimeAction::Kill)
        KillTimer(IDT_PLAY_TIME);
}

void CBaseTemplateDlg::PollHintWorker()
{
    if (WorkerBusy())
        return;
    KillTimer(IDT_WAIT_HINT);
    const CString state = m_gameScreen.ReadScreen();
    if (IsValidEnginePoint(g_enginePoint.load(std::memory_order_acquire)) && ShowsBoardSelection(state)) {
        m_display.SetState(state);
        m_display.SetHint(ClickList{RegionEnginePoint});
    }
}

void CBaseTemplateDlg::PollPlayWorker()
{
    if (WorkerBusy())
        return;
    KillTimer(IDT_WAIT_PLAY);
    // The fresh reading lays out the anchor, the regions and the live tables for the click.
    const CString state = m_gameScreen.ReadScreen();
    if (IsValidEnginePoint(g_enginePoint.load(std::memory_order_acquire)) && ShowsBoardSelection(state)) {
        if (g_autoPlay)
            m_gameScreen.PlayClicks(ClickList{RegionEnginePoint});
        if (g_singleMove)
            StopAutoPlay();
    }
    m_readyForMove = true;
    if (g_autoPlay)
        SetTimer(IDT_AUTOPLAY, AutoPlayPeriodMs(g_playSpeed));
}

void CBaseTemplateDlg::ShowElapsedTime()
{
    if (!m_showElapsed)
        return;
    const COleDateTimeSpan elapsed = COleDateTime::GetCurrentTime() - m_autoPlayStart;
    SetSkinText(1, elapsed.Format("%H:%M:%S"), TRUE);
}

void CBaseTemplateDlg::ForegroundWatch()
{
    KillTimer(IDT_FOREGROUND);
    const ForegroundDecision decision =
        g_foregroundWatchState.Look(m_gameScreen.IsForeground(), IsMouseButtonDown(PrimaryButton));
    if (decision.activate)
        m_gameScreen.Activate();
    SetTimer(IDT_FOREGROUND, decision.nextLookMs);
}
