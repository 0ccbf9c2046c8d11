#include "settings/CConfig.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "settings/ModulePaths.h"
#include "settings/OptionKeys.h"

CConfig::CConfig()
{
    ModuleSiblingPath(IniFileName, m_path, sizeof m_path);
}

CConfig::CConfig(const char* iniPath)
{
    m_path[0] = '\0';
    if (std::strlen(iniPath) < sizeof m_path)
        std::memcpy(m_path, iniPath, std::strlen(iniPath) + 1);
}

int CConfig::ReadInt(const char* section, const char* key, int defaultValue)
{
    if (!m_path[0])
        return defaultValue;
    return static_cast<int>(GetPrivateProfileIntA(section, key, defaultValue, m_path));
}

CString CConfig::ReadString(const char* section, const char* key, const char* defaultValue)
{
    if (!m_path[0])
        return CString(defaultValue);
    CString value;
    GetPrivateProfileStringA(section, key, defaultValue, value.GetBuffer(StringBufferSize), StringBufferSize, m_path);
    value.ReleaseBuffer();
    return value;
}

void CConfig::WriteInt(const char* section, const char* key, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WriteString(section, key, text);
}

bool CConfig::WriteString(const char* section, const char* key, const char* value)
{
    if (!m_path[0])
        return false;
    return WritePrivateProfileStringA(section, key, value, m_path) != FALSE;
}
