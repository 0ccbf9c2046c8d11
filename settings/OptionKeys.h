// Sections, keys and defaults of "Vantrel.ini". The keys of the first four sections end in
// a colon that is part of the key name (a line reads PlaySpeed:=4); the GAME keys have none.
#pragma once

inline constexpr const char* IniFileName = "Vantrel.ini";
inline constexpr const char* DefaultSoundFile = "Vantrel.wav";

inline constexpr const char* SectionSpeed = "SPEED";
inline constexpr const char* SectionGeneral = "GENERAL";
inline constexpr const char* SectionAutoPlay = "AUTO-PLAY";
inline constexpr const char* SectionSound = "SOUND";
inline constexpr const char* SectionGame = "GAME";

inline constexpr const char* KeyPlaySpeed = "PlaySpeed:";
inline constexpr const char* KeyAlwaysHint = "AlwaysHint:";
inline constexpr const char* KeyMinimizeToTray = "MinimizeToTray:";
inline constexpr const char* KeyAlwaysOnTop = "AlwaysOnTop:";
inline constexpr const char* KeyAlwaysPlayAgain = "AlwaysPlayAgain:";
inline constexpr const char* KeyPlayTime = "PlayTime:";
inline constexpr const char* KeyPlaySoundOnStart = "PlaySoundOnStart2:";
inline constexpr const char* KeySoundFile = "SoundFile:";
inline constexpr const char* KeyFirstGroup = "firstgroup";
inline constexpr const char* KeyPlayers = "players";
inline constexpr const char* KeyCashOffer = "cashoffer";
inline constexpr const char* KeyUseCard = "usecard";
inline constexpr const char* KeyBail = "Bail";
inline constexpr const char* KeyContinue = "continue";

inline constexpr int DefaultPlaySpeed = 4;
inline constexpr bool DefaultAlwaysHint = true;
inline constexpr bool DefaultMinimizeToTray = false;
inline constexpr bool DefaultAlwaysOnTop = true;
inline constexpr bool DefaultAlwaysPlayAgain = true;
inline constexpr int NoPlayTimeLimit = 6;
inline constexpr bool DefaultPlaySoundOnStart = false;
inline constexpr bool DefaultFirstGroup = false;
inline constexpr int DefaultPlayers = 4;
inline constexpr bool DefaultCashOffer = true;
inline constexpr bool DefaultUseCard = false;
inline constexpr bool DefaultBail = false;
inline constexpr bool DefaultContinue = false;
