// Screen capture, the screen snapshot, resource bitmaps and frames.
//
// Rectangles given as left, top, right, bottom include their right column and bottom row
// ((l, t)-(r, b) is r - l + 1 wide); CopyDCRect alone takes exclusive right and bottom edges.
// Coordinates are the window's own: screen coordinates for the desktop window, otherwise from
// the window's outer top-left corner. Every bitmap handed out is new and the caller's to delete.
// Pixel areas of a crop that lie outside its source are black.
#pragma once

#include <windows.h>

// The last capture of the game window's screen rectangle, taken by RefreshScreenSnapshot; null
// until the first. Region captures of any window but the desktop are cut from it.
extern HBITMAP g_screenSnapshot;
// Solid 1-pixel pens: green for region frames, red for the frame around a found template. Made
// before the program starts and never deleted.
extern HPEN g_regionFramePen;
extern HPEN g_matchFramePen;

// Copies the rectangle of the window's whole-window context into a new bitmap; with `frame`
// the rectangle's frame is then drawn on the screen (not into the bitmap). The bitmap is the
// caller's even when the copy fails.
bool CaptureWindowRect(HWND window, int left, int top, int right, int bottom, HBITMAP& bitmap, bool frame);
// The desktop window is captured from the screen; any other window's rectangle is cut from
// g_screenSnapshot, ignoring the window and the frame flag.
void CaptureRegion(HWND window, int left, int top, int right, int bottom, HBITMAP& bitmap, bool frame);
// Replaces `snapshot` with a capture of the window's screen rectangle, one column and one row
// larger than the window because the edges are included.
void RefreshScreenSnapshot(HWND window, HBITMAP& snapshot);
bool CropBitmap(HBITMAP source, int left, int top, int right, int bottom, HBITMAP& bitmap);
// `rect` has exclusive right and bottom edges.
bool CopyDCRect(HDC dc, const RECT& rect, HBITMAP& bitmap);

// The program's own bitmap resource `number`, or null when it has none.
HBITMAP LoadResBitmap(WORD number);
// The sub-rectangle (x0, y0)-(x1, y1) of resource bitmap `number`; null when it is missing.
HBITMAP LoadResBitmapRegion(int x0, int y0, int x1, int y1, WORD number);
SIZE GetBitmapSize(HBITMAP bitmap);

// A polyline through the rectangle's four corners with `pen`; nothing else of the context changes.
void DrawFrame(HDC dc, int left, int top, int right, int bottom, HPEN pen);
// Draws the region frame into the bitmap's own pixels.
void DrawFrameOnBitmap(HBITMAP bitmap, int left, int top, int right, int bottom);
// Writes the bitmap as a 24-bit (or indexed) BMP file, replacing any file of that name.
bool SaveBitmapAsBmp(HBITMAP bitmap, const char* path);
