#include "panel/PlayTimers.h"

PlayTimeLimit PlayTimeLimitFor(int playTime)
{
    static constexpr std::uint32_t HourMs = 3600000;
    static constexpr std::uint32_t Hours[] = {1, 2, 4, 8, 16, 24};
    if (playTime >= 0 && playTime < PlayTimeUnlimited)
        return {PlayTimeAction::Arm, Hours[playTime] * HourMs};
    if (playTime == PlayTimeUnlimited)
        return {PlayTimeAction::Kill, 0};
    return {};
}
