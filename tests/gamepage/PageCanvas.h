// The test game page's picture in memory, painted from a scene's layout.
//
// Pixels: 24 bits, bytes blue, green, red; rows top-down (row 0 is the top row); each row padded
// to a multiple of 4 bytes (stride). The canvas owns its bytes. Colours are 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/gamepage/SceneLayout.h"

struct PagePixels {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<uint8_t> bytes;

    // False (and an empty picture) when the size is not positive or too large to allocate.
    bool Allocate(int newWidth, int newHeight);
    unsigned ColourAt(int x, int y) const;
    void SetColour(int x, int y, unsigned colour);
};

// The pictures the layout names, by resource number; null when there is none.
class PictureSource
{
public:
    virtual ~PictureSource() = default;
    virtual const PagePixels* Picture(int id) = 0;
};

// Paints the items in order, clipped to the canvas. A missing picture paints nothing.
void PaintPageItems(const std::vector<PageItem>& items, PictureSource& pictures, PagePixels& canvas);
