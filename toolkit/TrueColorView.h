// A read-only view of a 24-bit picture in picture coordinates: Row(0) is the top row, each
// pixel three bytes blue, green, red. The image buffer stores rows bottom-up and padded to
// 4 bytes, so the view starts at the last stored row and steps back one row width a row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

struct TrueColorView {
    const uint8_t* top = nullptr;
    ptrdiff_t step = 0;
    int width = 0;
    int height = 0;
    // Bytes that may be read from the start of each row: the row's own pixels, and for a view of a
    // part of a picture also the picture's pixels right of it.
    int rowBytesReadable = 0;

    bool IsValid() const { return top != nullptr; }
    const uint8_t* Row(int y) const { return top + y * step; }
};

// Copies `from` into `to` as a 24-bit picture of the same size; false when `from` is empty or
// `to` cannot be made.
bool CopyAsTrueColor(const CxImage& from, CxImage& to);

// The view of a 24-bit image, or of `converted` filled from an indexed one. Invalid when the
// image is empty.
TrueColorView ViewAsTrueColor(const CxImage& image, CxImage& converted);

// The part `rect` (inside the view, edges included) of a view, reading the same bytes.
TrueColorView SubView(const TrueColorView& view, const PixelRect& rect);
