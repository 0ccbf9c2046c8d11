// The difference picture: a captured area against a reference picture.
#pragma once

#include "toolkit/ImageBuffer.h"

// Replaces each channel of each pixel of `a` that has a partner (x + dx, y + dy) in `b` by 0
// when the two differ by at most `threshold`, else by a XOR b. Rows count from the bottom of
// both pictures; pixels of `a` without a partner stay. Always true.
bool DiffBitmaps(CxImage& a, const CxImage& b, int threshold, int dx, int dy);

// The same into `out`, a 24-bit picture of a's size, leaving `a` as it is; `out` keeps its block
// when it already has that size, and is empty when `a` is. The fast route writes each row once
// from `a` and `b`; the plain one copies `a` and runs DiffBitmaps on the copy. Always true.
bool DiffBitmapsInto(const CxImage& a, const CxImage& b, CxImage& out, int threshold, int dx, int dy);
