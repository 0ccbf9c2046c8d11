// The Program options dialog of Vantrel.exe, opened through the panel's menu and driven from
// outside as the user would: what it shows, what OK writes to Vantrel.ini, what Cancel, Esc and
// Default do, the read-only file, the file dialog and the test sound.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "resources/resource.h"
#include "tests/support/ProgramProcess_win.h"

namespace {

constexpr UINT CommandProgramOptions = ID_PROGRAM_OPTIONS;

class OptionsDialog : public ::testing::Test {
protected:
    // Starts the program and opens the dialog through the menu; null on failure.
    HWND Open()
    {
        if (!m_program.Panel() && !m_program.Start())
            return nullptr;
        m_program.Command(CommandProgramOptions);
        return m_program.WaitForWindow("#32770", OptionsCaption);
    }
    void CloseWith(HWND dialog, int id)
    {
        PostClick(dialog, id);
        EXPECT_TRUE(m_program.WaitUntilGone(dialog));
        // Answered once the panel's command handler has returned.
        SendMessageA(m_program.Panel(), WM_NULL, 0, 0);
    }

    ProgramFolder m_folder;
    ProgramProcess m_program{m_folder};
};

void MoveSpeed(HWND dialog, int position)
{
    HWND slider = GetDlgItem(dialog, IDC_SPEED);
    SendMessageA(slider, TBM_SETPOS, TRUE, position);
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(slider));
}

void ChoosePlayTime(HWND dialog, int index)
{
    HWND list = GetDlgItem(dialog, IDC_PLAY_TIME);
    SendMessageA(list, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PLAY_TIME, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

int PlayTimeSelection(HWND dialog)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_PLAY_TIME, CB_GETCURSEL, 0, 0));
}

bool IsEnabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

void ExpectLines(const std::string& text, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        EXPECT_NE(text.find(std::string(line) + "\r\n"), std::string::npos) << line << " in\n" << text;
}

constexpr char StoredOptions[] = "[SPEED]\r\nPlaySpeed:=12\r\n[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\n"
                                 "AlwaysOnTop:=0\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=9\r\n"
                                 "[GAME]\r\nfirstgroup=1\r\nplayers=2\r\ncashoffer=0\r\nusecard=1\r\nBail=1\r\n"
                                 "continue=1\r\n[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=x.wav\r\n";

} // namespace

TEST_F(OptionsDialog, OkSavesEveryControlAndThePanelTakesThemUp)
{
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    HWND panel = m_program.Panel();
    EXPECT_TRUE(GetWindowLongA(panel, GWL_EXSTYLE) & WS_EX_TOPMOST);

    EXPECT_EQ(ControlText(dialog, IDC_SPEED_GROUP), "Play Speed        4  ");
    EXPECT_EQ(PlayTimeSelection(dialog), 6);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_PLAY_TIME, CB_GETCOUNT, 0, 0), 7);
    EXPECT_TRUE(IsChecked(dialog, IDC_ALWAYS_ON_TOP));
    EXPECT_TRUE(IsChecked(dialog, IDC_PLAYERS_4));
    EXPECT_TRUE(IsChecked(dialog, IDC_NEW_GAME));
    EXPECT_EQ(ControlText(dialog, IDC_SOUND_FILE), "Vantrel.wav");
    for (int id : {IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND})
        EXPECT_FALSE(IsEnabled(dialog, id)) << id;

    for (int id : {IDC_ALWAYS_ON_TOP, IDC_ALWAYS_HINT, IDC_MINIMIZE_TO_TRAY, IDC_BAIL, IDC_USE_CARD, IDC_CASH_OFFER,
                   IDC_FIRST_GROUP, IDC_PLAYERS_3, IDC_CONTINUE, IDC_PLAY_SOUND_ON_START})
        ClickButton(dialog, id);
    for (int id : {IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND})
        EXPECT_TRUE(IsEnabled(dialog, id)) << id;
    SetDlgItemTextA(dialog, IDC_SOUND_FILE, "sounds\\start.wav");

    // Clearing "Always play again" disables the list and selects "Never Stop"; checking it
    // again enables the list and keeps it; picking a time checks the box again.
    ClickButton(dialog, IDC_ALWAYS_PLAY_AGAIN);
    EXPECT_FALSE(IsEnabled(dialog, IDC_PLAY_TIME));
    ClickButton(dialog, IDC_ALWAYS_PLAY_AGAIN);
    EXPECT_TRUE(IsEnabled(dialog, IDC_PLAY_TIME));
    EXPECT_EQ(PlayTimeSelection(dialog), 6);
    ClickButton(dialog, IDC_ALWAYS_PLAY_AGAIN);
    ChoosePlayTime(dialog, 2);
    EXPECT_TRUE(IsChecked(dialog, IDC_ALWAYS_PLAY_AGAIN));

    MoveSpeed(dialog, 10);
    EXPECT_EQ(ControlText(dialog, IDC_SPEED_GROUP), "Play Speed        10  ");

    CloseWith(dialog, IDOK);
    ExpectLines(m_folder.IniText(),
                {"PlaySpeed:=10", "AlwaysHint:=0", "MinimizeToTray:=1", "AlwaysOnTop:=0", "AlwaysPlayAgain:=1",
                 "PlayTime:=2", "firstgroup=1", "players=3", "cashoffer=0", "usecard=1", "Bail=1", "continue=1",
                 "PlaySoundOnStart2:=1", "SoundFile:=sounds\\start.wav"});
    EXPECT_FALSE(GetWindowLongA(panel, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // Opened again, it shows what was saved.
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ControlText(dialog, IDC_SPEED_GROUP), "Play Speed        10  ");
    EXPECT_EQ(PlayTimeSelection(dialog), 2);
    EXPECT_TRUE(IsChecked(dialog, IDC_PLAYERS_3));
    EXPECT_FALSE(IsChecked(dialog, IDC_PLAYERS_4));
    EXPECT_TRUE(IsChecked(dialog, IDC_CONTINUE));
    EXPECT_FALSE(IsChecked(dialog, IDC_NEW_GAME));
    EXPECT_EQ(ControlText(dialog, IDC_SOUND_FILE), "sounds\\start.wav");
    CloseWith(dialog, IDCANCEL);
}

TEST_F(OptionsDialog, CancelAndEscChangeNothing)
{
    m_folder.WriteIni(StoredOptions);
    for (const char* way : {"Cancel", "Esc"}) {
        SCOPED_TRACE(way);
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr);
        // Out-of-range speed and play time show as their defaults.
        EXPECT_EQ(ControlText(dialog, IDC_SPEED_GROUP), "Play Speed        4  ");
        EXPECT_EQ(PlayTimeSelection(dialog), 6);
        EXPECT_TRUE(IsChecked(dialog, IDC_PLAYERS_2));
        EXPECT_TRUE(IsChecked(dialog, IDC_CONTINUE));
        ClickButton(dialog, IDC_BAIL);
        ClickButton(dialog, IDC_PLAYERS_4);
        ClickButton(dialog, IDC_DEFAULT);
        MoveSpeed(dialog, 1);
        if (std::string(way) == "Cancel") {
            CloseWith(dialog, IDCANCEL);
        } else {
            PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
            EXPECT_TRUE(m_program.WaitUntilGone(dialog));
        }
        EXPECT_EQ(m_folder.IniText(), StoredOptions);
    }
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsChecked(dialog, IDC_BAIL));
    EXPECT_TRUE(IsChecked(dialog, IDC_PLAYERS_2));
    CloseWith(dialog, IDCANCEL);
}

TEST_F(OptionsDialog, DefaultThenOkWritesTheDefaults)
{
    m_folder.WriteIni(StoredOptions);
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickButton(dialog, IDC_DEFAULT);
    EXPECT_EQ(ControlText(dialog, IDC_SPEED_GROUP), "Play Speed        4  ");
    EXPECT_EQ(ControlText(dialog, IDC_SOUND_FILE), "Vantrel.wav");
    EXPECT_FALSE(IsEnabled(dialog, IDC_SOUND_FILE));
    EXPECT_TRUE(IsChecked(dialog, IDC_PLAYERS_4));
    EXPECT_FALSE(IsChecked(dialog, IDC_PLAYERS_2));
    EXPECT_TRUE(IsChecked(dialog, IDC_NEW_GAME));
    EXPECT_FALSE(IsChecked(dialog, IDC_CONTINUE));
    CloseWith(dialog, IDOK);
    ExpectLines(m_folder.IniText(),
                {"PlaySpeed:=4", "AlwaysHint:=1", "MinimizeToTray:=0", "AlwaysOnTop:=1", "AlwaysPlayAgain:=1",
                 "PlayTime:=6", "firstgroup=0", "players=4", "cashoffer=1", "usecard=0", "Bail=0", "continue=0",
                 "PlaySoundOnStart2:=0", "SoundFile:=Vantrel.wav"});
}

TEST_F(OptionsDialog, ReadOnlyFileIsReportedAndTheDialogKeepsTheValues)
{
    m_folder.WriteIni(StoredOptions);
    SetFileAttributesA(m_folder.IniPath().c_str(), FILE_ATTRIBUTE_READONLY);
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickButton(dialog, IDC_BAIL);
    MoveSpeed(dialog, 7);
    PostClick(dialog, IDOK);

    HWND message = m_program.WaitForOwnedWindow(dialog);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(FindChildWithText(message, m_folder.IniPath()), nullptr);
    PostMessageA(message, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(m_program.WaitUntilGone(message));

    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_FALSE(IsChecked(dialog, IDC_BAIL));
    EXPECT_EQ(ControlText(dialog, IDC_SPEED_GROUP), "Play Speed        7  ");
    EXPECT_EQ(m_folder.IniText(), StoredOptions);
    CloseWith(dialog, IDCANCEL);
}

// The settings file turns read-only while the program runs, before the dialog opens or while it is
// open: OK reports it and keeps the dialog with the user's edits, the file stays whole, and once
// the file is writable again the same OK saves the edits and the panel takes them up.
TEST_F(OptionsDialog, FileTurnedReadOnlyWhileRunningLosesNoEdit)
{
    const std::string ini = m_folder.IniPath();
    for (const bool beforeOpening : {true, false}) {
        SCOPED_TRACE(beforeOpening ? "read-only before the dialog opens" : "read-only while the dialog is open");
        SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
        m_folder.WriteIni(StoredOptions);
        if (beforeOpening)
            SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY);
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr);
        // The dialog shows the options in memory, the last ones saved: edit away from them.
        const bool bail = !IsChecked(dialog, IDC_BAIL);
        const int speed = beforeOpening ? 7 : 3;
        ClickButton(dialog, IDC_BAIL);
        MoveSpeed(dialog, speed);
        if (!beforeOpening)
            SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY);
        PostClick(dialog, IDOK);

        HWND message = m_program.WaitForOwnedWindow(dialog);
        ASSERT_NE(message, nullptr);
        EXPECT_NE(FindChildWithText(message, ini), nullptr);
        PostMessageA(message, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(m_program.WaitUntilGone(message));
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(m_folder.IniText(), StoredOptions);
        EXPECT_EQ(GetFileAttributesA(m_folder.File("Vantrel.new").c_str()), INVALID_FILE_ATTRIBUTES);

        SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
        CloseWith(dialog, IDOK);
        const std::string text = m_folder.IniText();
        EXPECT_NE(text.find("PlaySpeed:=" + std::to_string(speed) + "\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find(bail ? "Bail=1\r\n" : "Bail=0\r\n"), std::string::npos) << text;
        ExpectLines(text, {"players=2", "SoundFile:=x.wav"});
        HWND again = Open();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(ControlText(again, IDC_SPEED_GROUP), "Play Speed        " + std::to_string(speed) + "  ");
        EXPECT_EQ(IsChecked(again, IDC_BAIL), bail);
        CloseWith(again, IDCANCEL);
    }
    EXPECT_TRUE(m_program.IsRunning());
}

TEST_F(OptionsDialog, BrowsedFileIsShownAndTheTestButtonOpensIt)
{
    const std::string sound = m_folder.File("chosen.wav");
    {
        // A WAV header with no samples: enough for the player to open and read it.
        const unsigned char wav[] = {'R', 'I', 'F', 'F', 36, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                                     ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x40, 0x1f, 0,   0,   0x40, 0x1f,
                                     0,   0,   1,   0,   8,  0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
        HANDLE file = CreateFileA(sound.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, wav, sizeof wav, &written, nullptr);
        // Last read long before it was written: the next read shows in the access time.
        FILETIME longAgo = {0, 0x01000000};
        SetFileTime(file, nullptr, &longAgo, nullptr);
        CloseHandle(file);
    }
    auto lastAccess = [&] {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA(sound.c_str(), GetFileExInfoStandard, &data);
        return data.ftLastAccessTime.dwHighDateTime;
    };
    const DWORD before = lastAccess();

    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickButton(dialog, IDC_PLAY_SOUND_ON_START);
    PostClick(dialog, IDC_BROWSE_SOUND);
    HWND files = m_program.WaitForOwnedWindow(dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(IsWindowEnabled(dialog));
    HWND name = FindWindowExA(files, nullptr, "ComboBoxEx32", nullptr);
    HWND nameEdit =
        name ? FindWindowExA(FindWindowExA(name, nullptr, "ComboBox", nullptr), nullptr, "Edit", nullptr) : nullptr;
    if (!nameEdit)
        nameEdit = GetDlgItem(files, 0x480);
    ASSERT_NE(nameEdit, nullptr);
    SendMessageA(nameEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sound.c_str()));
    PostMessageA(files, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(m_program.WaitUntilGone(files));
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EXPECT_EQ(ControlText(dialog, IDC_SOUND_FILE), sound);
    EXPECT_EQ(lastAccess(), before);

    ClickButton(dialog, IDC_TEST_SOUND);
    EXPECT_TRUE(WaitFor([&] { return lastAccess() != before; }));
    CloseWith(dialog, IDCANCEL);
}
