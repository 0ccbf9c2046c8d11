#include "settings/CProgramOptions_win.h"

#include <mmsystem.h>

#include <initializer_list>

#include "framework/CFileDialog_win.h"
#include "framework/DataExchange_win.h"
#include "framework/DialogInitData_win.h"
#include "resources/resource.h"
#include "settings/CConfig.h"
#include "settings/ModulePaths.h"
#include "settings/OptionKeys.h"
#include "settings/OptionSet.h"
#include "settings/OptionsFileWriter.h"

CProgramOptions::CProgramOptions(HICON testSoundIcon, HICON browseIcon)
    : CDialog(IDD_PROGRAM_OPTIONS), m_testSoundIcon(testSoundIcon), m_browseIcon(browseIcon)
{
}

CProgramOptions::~CProgramOptions() = default;

void CProgramOptions::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, {{IDC_BROWSE_SOUND, m_btnBrowse},
                           {IDC_TEST_SOUND, m_btnTestSound},
                           {IDC_SPEED, m_speedSlider},
                           {IDC_PLAY_TIME, m_playTimeList}});
    DDX_Check(exchange, IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
    DDX_Check(exchange, IDC_ALWAYS_HINT, m_alwaysHint);
    DDX_Check(exchange, IDC_MINIMIZE_TO_TRAY, m_minimizeToTray);
    DDX_Check(exchange, IDC_ALWAYS_PLAY_AGAIN, m_alwaysPlayAgain);
    DDX_Check(exchange, IDC_PLAY_SOUND_ON_START, m_playSoundOnStart);
    DDX_Text(exchange, IDC_SOUND_FILE, m_soundFile);
    DDX_Check(exchange, IDC_BAIL, m_bail);
    DDX_Check(exchange, IDC_USE_CARD, m_useCard);
    DDX_Check(exchange, IDC_CASH_OFFER, m_cashOffer);
    DDX_Check(exchange, IDC_FIRST_GROUP, m_firstGroup);
}

bool CProgramOptions::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_HSCROLL) {
        OnHScroll();
        result = 0;
        return true;
    }
    if (message == WM_COMMAND && lParam != 0) {
        const int id = LOWORD(wParam);
        const UINT code = HIWORD(wParam);
        if (code == CBN_SELCHANGE && id == IDC_PLAY_TIME) {
            OnPlayTimeSelChange();
            return true;
        }
        if (code == BN_CLICKED) {
            switch (id) {
            case IDC_DEFAULT:
                OnDefault();
                return true;
            case IDC_PLAY_SOUND_ON_START:
                OnPlaySoundOnStartup();
                return true;
            case IDC_TEST_SOUND:
                OnTestSound();
                return true;
            case IDC_BROWSE_SOUND:
                OnBrowseSound();
                return true;
            case IDC_ALWAYS_PLAY_AGAIN:
                OnAlwaysPlayAgain();
                return true;
            default:
                break;
            }
        }
    }
    return CDialog::OnMessage(message, wParam, lParam, result);
}

BOOL CProgramOptions::OnInitDialog()
{
    ApplyDialogInitData(m_hWnd, IDD_PROGRAM_OPTIONS);
    CDialog::OnInitDialog();
    m_speedSlider.SetRange(PlaySpeedFastest, PlaySpeedSlowest, FALSE);
    m_speedSlider.SetTicFreq(1);
    m_btnBrowse.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_browseIcon));
    m_btnTestSound.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_testSoundIcon));
    FillFromSettings();
    return TRUE;
}

void CProgramOptions::UpdateSpeedLabel() const
{
    SetDlgItemTextA(m_hWnd, IDC_SPEED_GROUP, SpeedLabel(m_speedSlider.GetPos()));
}

void CProgramOptions::FillFromSettings() { ShowValues(ValuesFromOptionSet()); }

void CProgramOptions::ShowValues(const ProgramOptionsValues& values)
{
    m_alwaysHint = values.alwaysHint;
    m_minimizeToTray = values.minimizeToTray;
    m_alwaysOnTop = values.alwaysOnTop;
    m_alwaysPlayAgain = values.alwaysPlayAgain;
    m_playTimeList.SetCurSel(values.playTimeSelection);
    m_playSoundOnStart = values.playSoundOnStart;
    m_soundFile = values.soundFile;
    m_firstGroup = values.firstGroup;
    m_cashOffer = values.cashOffer;
    m_useCard = values.useCard;
    m_bail = values.bail;
    m_speedSlider.SetPos(values.speed, TRUE);
    UpdateSpeedLabel();
    UpdateData(FALSE);
    OnPlaySoundOnStartup();
    OnAlwaysPlayAgain();

    if (values.players != 0) {
        CheckDlgButton(m_hWnd, IDC_PLAYERS_2, values.players == 2);
        CheckDlgButton(m_hWnd, IDC_PLAYERS_3, values.players == 3);
        CheckDlgButton(m_hWnd, IDC_PLAYERS_4, values.players == 4);
    }
    CheckDlgButton(m_hWnd, IDC_CONTINUE, values.continueGame);
    CheckDlgButton(m_hWnd, IDC_NEW_GAME, !values.continueGame);
}

ProgramOptionsValues CProgramOptions::ReadValues()
{
    UpdateData(TRUE);
    ProgramOptionsValues values;
    values.speed = m_speedSlider.GetPos();
    values.playTimeSelection = m_playTimeList.GetCurSel();
    values.alwaysOnTop = m_alwaysOnTop;
    values.alwaysHint = m_alwaysHint;
    values.minimizeToTray = m_minimizeToTray;
    values.alwaysPlayAgain = m_alwaysPlayAgain;
    values.playSoundOnStart = m_playSoundOnStart;
    values.soundFile = m_soundFile;
    values.bail = m_bail;
    values.useCard = m_useCard;
    values.cashOffer = m_cashOffer;
    values.firstGroup = m_firstGroup;
    for (int players : {2, 3, 4}) {
        const int id = players == 2 ? IDC_PLAYERS_2 : players == 3 ? IDC_PLAYERS_3 : IDC_PLAYERS_4;
        if (IsDlgButtonChecked(m_hWnd, id))
            values.players = players;
    }
    values.continueGame = IsDlgButtonChecked(m_hWnd, IDC_CONTINUE);
    return values;
}

void CProgramOptions::OnHScroll()
{
    UpdateSpeedLabel();
    Default();
}

void CProgramOptions::OnPlaySoundOnStartup()
{
    UpdateData(TRUE);
    const BOOL enable = m_playSoundOnStart != 0;
    ::EnableWindow(GetDlgItem(IDC_SOUND_FILE), enable);
    m_btnTestSound.EnableWindow(enable);
    m_btnBrowse.EnableWindow(enable);
}

void CProgramOptions::OnAlwaysPlayAgain()
{
    const bool wasSet = m_alwaysPlayAgain != 0;
    UpdateData(TRUE);
    m_playTimeList.EnableWindow(m_alwaysPlayAgain != 0);
    if (wasSet && !m_alwaysPlayAgain)
        m_playTimeList.SetCurSel(NoPlayTimeLimit);
}

void CProgramOptions::OnPlayTimeSelChange()
{
    UpdateData(TRUE);
    m_alwaysPlayAgain = 1;
    UpdateData(FALSE);
}

void CProgramOptions::OnTestSound()
{
    UpdateData(TRUE);
    if (m_soundFile.IsEmpty())
        return;
    sndPlaySoundA(MakeFullPath(GetModuleFolder(), m_soundFile), SND_ASYNC);
}

void CProgramOptions::OnBrowseSound()
{
    CFileDialog dialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_soundFile = dialog.GetPathName();
    SetDlgItemTextA(m_hWnd, IDC_SOUND_FILE, m_soundFile);
}

void CProgramOptions::OnDefault() { ShowValues(DefaultProgramOptionsValues()); }

bool CProgramOptions::SaveSettings(const ProgramOptionsValues& values, int players, bool continueGame)
{
    CConfig config;
    if (WriteOptionsFile(config.Path(), SavedOptionRows(values, players, continueGame)))
        return true;
    ReportSaveFailure(config.Path());
    return false;
}

void CProgramOptions::ReportSaveFailure(const char* iniPath) const
{
    CString text;
    if (iniPath[0])
        text.Format("The settings could not be saved to\n%s\n\nThe file or its folder may be read-only. "
                    "Your changes are still shown in this dialog.",
                    iniPath);
    else
        text = "The settings could not be saved: the program's folder path is too long for its settings "
               "file. Your changes are still shown in this dialog.";
    MessageBoxA(m_hWnd, text, "Program options", MB_OK | MB_ICONERROR);
}

void CProgramOptions::OnOK()
{
    const ProgramOptionsValues values = ReadValues();
    const int players = PlayersAfterOk(values, g_players);
    if (!SaveSettings(values, players, values.continueGame))
        return;
    g_players = players;
    g_continue = values.continueGame;
    CDialog::OnOK();
}
