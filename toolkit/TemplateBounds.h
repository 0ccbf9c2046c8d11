// The accepted range of every template byte at a colour tolerance, in the template's row order
// (top row first, blue, green, red a pixel): the template searches compare picture bytes with
// these instead of computing differences.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolkit/TrueColorView.h"

struct TemplateBounds {
    std::vector<uint8_t> low;
    std::vector<uint8_t> high;

    TemplateBounds(const TrueColorView& templ, int tolerance)
        : low(static_cast<size_t>(3) * templ.width * templ.height), high(low.size())
    {
        const int rowBytes = 3 * templ.width;
        for (int y = 0; y < templ.height; ++y) {
            const uint8_t* row = templ.Row(y);
            for (int i = 0; i < rowBytes; ++i) {
                low[y * rowBytes + i] = static_cast<uint8_t>(std::clamp(row[i] - tolerance, 0, 255));
                high[y * rowBytes + i] = static_cast<uint8_t>(std::clamp(row[i] + tolerance, 0, 255));
            }
        }
    }
};
