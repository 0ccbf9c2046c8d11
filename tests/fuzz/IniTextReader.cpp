#include "tests/fuzz/IniTextReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t LongestString = 32766;
constexpr size_t LongestNumberText = 29;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool SameName(const std::string& a, const char* b)
{
    const size_t length = std::strlen(b);
    if (a.size() != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string Unquoted(const std::string& value)
{
    if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The text up to its first NUL and at most `longest` characters.
std::string AsCString(const std::string& text, size_t longest)
{
    return text.substr(0, std::min({text.find('\0'), text.size(), longest}));
}

} // namespace

IniTextReader::IniTextReader(const std::string& text)
{
    m_sections.push_back(Section{});
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        const size_t close = line.rfind(']');
        if (line[0] == '[' && close != std::string::npos) {
            m_sections.push_back(Section{line.substr(1, close - 1), {}});
            continue;
        }
        Key key;
        const size_t equals = line.find('=');
        key.name = Trimmed(line.substr(0, equals));
        if (equals != std::string::npos) {
            key.value = Trimmed(line.substr(equals + 1));
            key.hasValue = true;
        }
        m_sections.back().keys.push_back(key);
    }
}

const std::string* IniTextReader::Find(const char* section, const char* key) const
{
    for (const Section& candidate : m_sections) {
        if (!SameName(candidate.name, section))
            continue;
        for (const Key& entry : candidate.keys) {
            if (SameName(entry.name, key))
                return entry.hasValue ? &entry.value : nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

int IniTextReader::ReadInt(const char* section, const char* key, int defaultValue)
{
    const std::string* found = Find(section, key);
    if (!found)
        return defaultValue;
    const std::string text = AsCString(Unquoted(*found), LongestNumberText);
    if (text.empty())
        return defaultValue;
    size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10u + static_cast<uint32_t>(text[at] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

CString IniTextReader::ReadString(const char* section, const char* key, const char* defaultValue)
{
    const std::string* found = Find(section, key);
    if (!found)
        return CString(defaultValue);
    return CString(AsCString(Unquoted(*found), LongestString));
}
