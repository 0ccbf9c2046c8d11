// Street tables for engine tests, written as one owner digit per street in board order,
// groups separated by spaces: "11 000 000 000 000 000 000 00". An upper-case M after a digit
// marks that street.
#pragma once

#include <cctype>

#include "engine/StreetTables.h"

inline StreetList MakeStreets(const char* owners)
{
    StreetList streets;
    for (const char* p = owners; *p; ++p) {
        if (std::isdigit(static_cast<unsigned char>(*p))) {
            property street;
            street.owner = *p - '0';
            streets.push_back(street);
        } else if (*p == 'M' && !streets.empty()) {
            streets.back().marked = true;
        }
    }
    return streets;
}
