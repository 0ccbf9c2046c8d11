// Where the loader reads the option set from: the INI file (CConfig) in the program, a
// table in the tests.
#pragma once

#include "framework/CString.h"

class OptionReader {
public:
    virtual ~OptionReader() = default;
    // A missing file, section or key yields the default.
    virtual int ReadInt(const char* section, const char* key, int defaultValue) = 0;
    virtual CString ReadString(const char* section, const char* key, const char* defaultValue) = 0;
};
