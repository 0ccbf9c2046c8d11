// The elapsed auto-play time as the panel shows it: hours, minutes and seconds of the span, two
// digits each ("%H:%M:%S"); whole days are not shown.
#pragma once

#include "framework/CString.h"

CString ElapsedText(long long seconds);
