#include "toolkit/PixelRoute.h"

namespace {

PixelRoute g_pixelRoute = PixelRoute::Fast;

} // namespace

PixelRoute CurrentPixelRoute() { return g_pixelRoute; }

void SetPixelRoute(PixelRoute route) { g_pixelRoute = route; }
