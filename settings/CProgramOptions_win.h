// CProgramOptions: the modal "Program options" dialog (template 130) in which the user edits
// the whole option set. It shows the option set when it opens, changes only its own controls
// while it is open, and on OK saves "Vantrel.ini"; the control panel then reloads the file.
// Cancel and Esc change nothing.
#pragma once

#include <windows.h>

#include "framework/CComboBox_win.h"
#include "framework/CControls_win.h"
#include "framework/CDialog_win.h"
#include "framework/CSliderCtrl_win.h"
#include "framework/CString.h"
#include "settings/ProgramOptionsValues.h"

class CProgramOptions : public CDialog {
public:
    // The two 16 x 16 icons of the test-sound and browse buttons, loaded by the control panel.
    CProgramOptions(HICON testSoundIcon, HICON browseIcon);
    ~CProgramOptions() override;

    BOOL OnInitDialog() override;
    // Saves, then ends the dialog; when the file cannot be written the user is told which file,
    // and the dialog stays open with the user's values.
    void OnOK() override;

    CButton m_btnBrowse;
    CButton m_btnTestSound;
    CSliderCtrl m_speedSlider;
    CComboBox m_playTimeList;
    int m_alwaysOnTop = 0;
    int m_alwaysHint = 0;
    int m_minimizeToTray = 0;
    int m_alwaysPlayAgain = 0;
    int m_playSoundOnStart = 0;
    CString m_soundFile;
    int m_bail = 0;
    int m_useCard = 0;
    int m_cashOffer = 0;
    int m_firstGroup = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void FillFromSettings();
    // Members and controls from the values, then the enabling rules and the radio buttons.
    void ShowValues(const ProgramOptionsValues& values);
    // The controls' states as values (runs the data exchange in the saving direction).
    ProgramOptionsValues ReadValues();
    // Writes the option set to the INI file as one change; false when nothing was saved.
    bool SaveSettings(const ProgramOptionsValues& values, int players, bool continueGame);
    void ReportSaveFailure(const char* iniPath) const;
    void UpdateSpeedLabel() const;

    void OnDefault();
    void OnHScroll();
    void OnPlaySoundOnStartup();
    void OnTestSound();
    void OnBrowseSound();
    void OnAlwaysPlayAgain();
    void OnPlayTimeSelChange();

    HICON m_testSoundIcon;
    HICON m_browseIcon;
};
