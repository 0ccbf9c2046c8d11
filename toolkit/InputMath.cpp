#include "toolkit/InputMath.h"

#include <climits>

int AbsoluteMouseCoordinate(int position, int origin, int size)
{
    if (size <= 0)
        return 0;
    // In 64 bits: the offset from a far origin, times 2^17, overflows an int.
    constexpr long long AbsoluteSpan = 65536;
    const long long numerator = (2 * (static_cast<long long>(position) - origin) + 1) * AbsoluteSpan;
    const long long denominator = 2LL * size;
    long long absolute = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --absolute; // toward minus infinity, as the platform's floor does
    if (absolute >= INT_MAX)
        return INT_MAX;
    if (absolute <= INT_MIN)
        return INT_MIN;
    return static_cast<int>(absolute);
}

int EffectiveClickButton(int button, bool buttonsSwapped)
{
    if (!buttonsSwapped || button == MiddleClickButton)
        return button;
    return button == LeftClickButton ? RightClickButton : LeftClickButton;
}

bool FlagsOfClickButton(int button, MouseButtonFlags& flags)
{
    switch (button) {
    case LeftClickButton:
        flags = {MouseLeftDownFlag, MouseLeftUpFlag};
        return true;
    case RightClickButton:
        flags = {MouseRightDownFlag, MouseRightUpFlag};
        return true;
    case MiddleClickButton:
        flags = {MouseMiddleDownFlag, MouseMiddleUpFlag};
        return true;
    default:
        return false;
    }
}

bool PickClickPoint(int x1, int y1, int x2, int y2, RandomDraw random, PixelPoint& point)
{
    // In 64 bits: the width of a rectangle spanning most of the int range overflows an int.
    const long long width = static_cast<long long>(x2) - x1;
    const long long height = static_cast<long long>(y2) - y1;
    if (width <= 0 || height <= 0)
        return false;
    point.x = static_cast<int>(random() % width + x1);
    point.y = static_cast<int>(random() % height + y1);
    return true;
}

int MouseButtonKey(int which, bool buttonsSwapped)
{
    const bool primary = which == 0;
    return primary != buttonsSwapped ? LeftButtonKey : RightButtonKey;
}
