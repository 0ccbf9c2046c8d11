// Test helper: finds a small picture in a larger one, both in the canvas layout (24 bits, bytes blue,
// green, red; rows top-down, padded to 4 bytes; colours 0x00BBGGRR). A plain search of its own, so that
// tests can check what a page shows without relying on the program's searches.
#pragma once

#include "framework/PixelGeometry.h"
#include "tests/gamepage/PageCanvas.h"

// Whether the two colours differ by at most the tolerance in each channel.
bool ColoursAgree(unsigned a, unsigned b, int tolerance);

// The first top-left corner, in row order, at which every template pixel agrees with the picture's
// within the tolerance, the template lying wholly inside the rectangle (right and bottom included) and
// inside the picture; (-1, -1) when there is none or the template is empty.
PixelPoint FindPicture(const PagePixels& picture, const PagePixels& templ, PixelRect within, int tolerance);

// The same over the whole picture.
PixelPoint FindPicture(const PagePixels& picture, const PagePixels& templ, int tolerance);
