// Which form of the pixel loops the searches run: the fast ones (the default), or the plain
// ones that walk every position and pixel in order and cut a region out of the picture before
// searching it, as each call did on its own before. Both give the same results; tests switch to
// the plain route to show that on whole reading passes. User-interface thread only.
#pragma once

enum class PixelRoute { Fast, Plain };

PixelRoute CurrentPixelRoute();
void SetPixelRoute(PixelRoute route);
