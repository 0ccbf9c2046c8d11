// The panel's game statistics: games counted at each game-over screen, the highest score and
// the tokens read there. In memory only, from 0 at every start. Portable.
#pragma once

#include "framework/CString.h"

extern int g_gamesCount;
extern int g_hiScore;
extern int g_tokensCount;
extern bool g_gameOverArmed;

// What one read's statistics step needs from the screen reader.
class StatisticsSource {
public:
    virtual ~StatisticsSource() = default;
    virtual bool AnchorInLeftThird() const = 0;
    virtual bool GameInFront() const = 0;
    virtual int ReadGameOverTokens() = 0;
    virtual int ReadGameOverScore() = 0;
};

// Counts a game-over screen (state character 20) once when it comes up, re-arming at the first
// read without it while the game is in front. True when the three texts are to be rewritten.
bool CountGameOver(const CString& state, StatisticsSource& source);

// The three texts, slot 2 to 4.
CString GamesText();
CString HiScoreText();
CString TokensText();
