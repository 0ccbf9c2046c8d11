// An OptionReader over the text of an INI file in memory, reading it the way the platform's
// profile functions do under Wine, so that the settings loader can be fed any file natively:
//
// - lines end at '\n' (a '\r' before it and surrounding blanks are dropped); a line that starts
//   with '[' and holds a ']' opens the section named between '[' and the last ']'; lines before
//   the first section belong to a section without a name;
// - a key line is "key=value" (blanks around the key and before the value dropped) or a lone
//   key without a value; a value in matching double or single quotes loses them;
// - section and key names match without regard to case; of a section given twice only the
//   first counts, and of a key given twice within it only the first;
// - strings are cut at their first NUL and at 32,766 characters; integers are read from the
//   first 29 characters: blanks, an optional sign, then decimal digits up to the first other
//   character, wrapping around 32 bits; an empty value gives the default.
#pragma once

#include <string>
#include <vector>

#include "settings/OptionReader.h"

class IniTextReader : public OptionReader {
public:
    explicit IniTextReader(const std::string& text);

    int ReadInt(const char* section, const char* key, int defaultValue) override;
    CString ReadString(const char* section, const char* key, const char* defaultValue) override;

private:
    struct Key {
        std::string name;
        std::string value;
        bool hasValue = false;
    };
    struct Section {
        std::string name;
        std::vector<Key> keys;
    };

    // The key's value, or null when the section, the key or its value is missing.
    const std::string* Find(const char* section, const char* key) const;

    std::vector<Section> m_sections;
};
