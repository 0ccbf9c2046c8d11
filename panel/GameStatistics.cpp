#include "panel/GameStatistics.h"

#include "game/RegionIndex.h"

int g_gamesCount = 0;
int g_hiScore = 0;
int g_tokensCount = 0;
bool g_gameOverArmed = true;

bool CountGameOver(const CString& state, StatisticsSource& source)
{
    if (state[RegionPlayAgain] != 'X') {
        if (source.GameInFront())
            g_gameOverArmed = true;
        return false;
    }
    if (!g_gameOverArmed)
        return false;
    g_gameOverArmed = false;
    if (!source.AnchorInLeftThird())
        ++g_gamesCount;
    int tokens = source.ReadGameOverTokens();
    if (tokens < 0)
        tokens = 0;
    int score = source.ReadGameOverScore();
    if (score < 0)
        score = 0;
    if (score > g_hiScore)
        g_hiScore = score;
    g_tokensCount += tokens;
    return true;
}

namespace {
CString CounterText(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}
} // namespace

CString GamesText() { return CounterText("Games: %d", g_gamesCount); }
CString HiScoreText() { return CounterText("HiScore: %d", g_hiScore); }
CString TokensText() { return CounterText("Tokens: %d", g_tokensCount); }
