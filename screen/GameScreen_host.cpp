#include "screen/GameScreen.h"

// The host build captures nothing: there is no screen snapshot to delete.
GameScreen::~GameScreen() = default;
