#include "panel/PlayFlags.h"

bool g_autoPlay = false;
bool g_singleMove = false;
