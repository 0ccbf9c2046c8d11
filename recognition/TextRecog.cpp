#include "recognition/TextRecog.h"

#include <algorithm>
#include <cstring>
#include <limits>

void TextRecog::SetSource(HWND window, int originX, int originY)
{
    m_hWnd = window;
    m_originX = originX;
    m_originY = originY;
}

int32_t TextRecog::ToNumber(CString text)
{
    static const char kDigitSet[] = "0123456789";
    // Accumulated as a magnitude that stops at the range's end instead of overflowing.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        const char* digit = ch != '\0' ? std::strchr(kDigitSet, ch) : nullptr;
        if (digit)
            value = std::min(value * 10 + (digit - kDigitSet), limit);
    }
    if (text.GetLength() > 0 && text[0] == '-')
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}
