#include "game/ReaderSignals.h"
#include "screen/GameScreen.h"
#include "toolkit/Input_win.h"

CString GameScreen::ReadScreen()
{
    if (!Locate())
        return g_emptyState;
    return ReadLocatedScreen(IsMouseButtonDown(0));
}
