#include "panel/ElapsedText.h"

CString ElapsedText(long long seconds)
{
    if (seconds < 0)
        seconds = 0;
    CString text;
    text.Format("%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
    return text;
}
