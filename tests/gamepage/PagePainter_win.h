// Paints the test game page's layout into a window, with the pictures taken from the program's
// own resources (the product's bitmaps, by number), and the browser-like bar above the page.
#pragma once

#include <windows.h>

#include <map>
#include <vector>

#include "tests/gamepage/PageCanvas.h"

class PagePainter : public PictureSource
{
public:
    explicit PagePainter(HINSTANCE instance) : m_instance(instance) {}

    void Paint(HDC dc, int width, int height, const std::vector<PageItem>& items);
    void PaintBar(HDC dc, int width, int height);

    const PagePixels* Picture(int id) override;

private:
    HINSTANCE m_instance;
    std::map<int, PagePixels> m_pictures; // an empty entry: the resource is missing
    PagePixels m_canvas;
};
