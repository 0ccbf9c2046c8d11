// CTransBmp: a bitmap drawn with white as its transparent colour. Wherever its pixel is exactly
// RGB(255, 255, 255) the destination stays as it was; (254, 255, 255) is drawn. A CTransBmp
// with no bitmap attached has size 0 x 0 and draws nothing.
#pragma once

#include <windows.h>

#include "framework/CDC_win.h"
#include "framework/CGdiObject_win.h"

class CTransBmp : public CBitmap {
public:
    SIZE GetSize() const;
    // A new 1-bit mask of the bitmap's size: 1 where the bitmap is white. The caller deletes it.
    HBITMAP CreateMask(HDC dc) const;

    // At the bitmap's own size with its top-left corner at (x, y).
    void DrawTransparent(HDC dc, int x, int y) const;
    void Draw(CDC* dc, int x, int y) const;
    // Stretched into width x height at (x, y); the edges of white areas blend (HALFTONE).
    void StretchTransparent(HDC dc, int x, int y, int width, int height) const;
    void StretchDraw(CDC* dc, int x, int y, int width, int height) const;

private:
    void Compose(HDC dc, int x, int y, int width, int height) const;
};
