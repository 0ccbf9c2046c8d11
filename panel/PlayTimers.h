// The periods of the control panel's timers, and the two that depend on the options (the
// auto-play speed and the play-time limit).
#pragma once

#include <cstdint>

inline constexpr unsigned TrayDelayMs = 100;
inline constexpr unsigned MonitorPeriodMs = 500;
inline constexpr unsigned FirstAutoPlayDelayMs = 500;
inline constexpr unsigned ElapsedPeriodMs = 1000;
inline constexpr unsigned ShowElapsedDelayMs = 60000;
inline constexpr unsigned WorkerPollMs = 20;

// The pause between two auto-play steps, and between two clicks of one list: 301 ms per step
// of the speed option (1 fast .. 10 slow).
inline constexpr unsigned SpeedStepMs = 301;
inline unsigned AutoPlayPeriodMs(int playSpeed) { return static_cast<unsigned>(playSpeed) * SpeedStepMs; }

// What the play-time option asks of the play-time timer when auto-play starts.
enum class PlayTimeAction { Arm, Kill, Leave };

struct PlayTimeLimit {
    PlayTimeAction action = PlayTimeAction::Leave;
    std::uint32_t periodMs = 0; // for Arm
};

// 0..5: 1, 2, 4, 8, 16 or 24 hours; 6: no limit (the timer is killed); any other value leaves
// the timer as it is.
PlayTimeLimit PlayTimeLimitFor(int playTime);

// The play-time option that means "never stop".
inline constexpr int PlayTimeUnlimited = 6;
