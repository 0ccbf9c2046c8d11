#include "toolkit/PlayFlags.h"

bool g_autoPlay = false;
bool g_singleMove = false;
uint32_t g_playHintTick = 0;
bool g_playTimeExpired = false;
