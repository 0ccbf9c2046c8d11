// A click list: the click codes of the next move in the order they are played. A code 0..58
// is a click inside that region's rectangle; 59 (RegionEnginePoint) a click at g_enginePoint.
#pragma once

#include <vector>

using ClickList = std::vector<int>;
