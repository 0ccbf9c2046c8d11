// CConfig: short-lived access to "Vantrel.ini" beside the program through the platform's
// profile functions (Windows only). It holds no open file.
//
// When the program's path is too long for the INI path to fit in 260 characters the path
// stays empty: reads then give their defaults and writes change nothing and report failure,
// so nothing is ever written to a cut or foreign path.
#pragma once

#include "framework/CString.h"
#include "settings/OptionReader.h"

class CConfig : public OptionReader {
public:
    CConfig();
    // For tests: an INI file at a path of the caller's choice (cut paths are refused likewise).
    explicit CConfig(const char* iniPath);
    ~CConfig() override = default;

    int ReadInt(const char* section, const char* key, int defaultValue) override;
    // Values longer than 32,766 characters are cut there.
    CString ReadString(const char* section, const char* key, const char* defaultValue) override;
    void WriteInt(const char* section, const char* key, int value);
    bool WriteString(const char* section, const char* key, const char* value);

    const char* Path() const { return m_path; }

private:
    static constexpr int PathSize = 260;
    static constexpr int StringBufferSize = 32767;
    char m_path[PathSize];
};
