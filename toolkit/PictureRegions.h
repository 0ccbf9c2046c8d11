// The window forms of the searches, read from a picture of the whole window (normally the
// snapshot picture) instead of the screen: the rectangle is given in window coordinates with its
// right and bottom edges included, and only the pixels of the rectangle that lie inside the
// picture take part. A rectangle reaching beyond the picture is clipped to it, so a template
// that no longer fits is not found and a count counts only pixels that exist.
//
// Found points are window coordinates: the centre of the match (x + width / 2, y + height / 2).
#pragma once

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

// The part of `rect` inside a picture of the given size; false when nothing is left.
bool ClipToPicture(const PixelRect& rect, int width, int height, PixelRect& clipped);

// Copies the clipped rectangle into `crop` (24 bits); `origin` receives its top-left corner in
// window coordinates. False, with `crop` left empty, when nothing of it lies in the picture.
bool CropPictureRect(const CxImage& picture, const PixelRect& rect, CxImage& crop, PixelPoint& origin);

// Every template pixel within g_colorTolerance (percentage 0), or up to that share of wrong pixels;
// a negative share finds nothing.
bool FindTemplateInPicture(const CxImage& picture, const CxImage& templ, PixelPoint& point, const PixelRect& rect,
                           int percentage = 0);
// The same with the template picture numbered `number`; false when there is none.
bool FindResTemplateInPicture(const CxImage& picture, int number, PixelPoint& point, const PixelRect& rect,
                              int percentage = 0);

// Pixels of the rectangle within `tolerance` of `color`.
int CountColorPixelsInPicture(const CxImage& picture, ColorRef color, const PixelRect& rect, int tolerance);
