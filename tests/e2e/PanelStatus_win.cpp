#include "tests/e2e/PanelStatus_win.h"

#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "panel/PanelLayout.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/gamepage/CanvasBitmapInfo_win.h"

namespace {

// The panel's texts: 10 points at a fixed 96 per inch, black, one line from the slot's corner.
constexpr int TextPixelHeight = 13;

bool IsDark(unsigned colour)
{
    return (colour & 0xFF) < 0x70 && (colour >> 8 & 0xFF) < 0x70 && (colour >> 16 & 0xFF) < 0x70;
}

bool IsBlank(unsigned colour)
{
    return (colour & 0xFF) > 0xF0 && (colour >> 8 & 0xFF) > 0xF0 && (colour >> 16 & 0xFF) > 0xF0;
}

bool DrawExpectedText(const char* text, int width, int height, PagePixels& pixels)
{
    if (!pixels.Allocate(width, height))
        return false;
    ScopedWindowDC screen(nullptr);
    ScopedMemoryDC memory(screen);
    CBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
    HFONT font =
        CreateFontA(-TextPixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    if (!memory || !bitmap.GetSafeHandle() || !font)
        return false;
    {
        ScopedSelect selectBitmap(memory, bitmap);
        ScopedSelect selectFont(memory, font);
        PatBlt(memory, 0, 0, width, height, WHITENESS);
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, RGB(0, 0, 0));
        RECT rect{0, 0, width, height};
        DrawTextA(memory, text, -1, &rect, DT_SINGLELINE);
    }
    DeleteObject(font);
    BITMAPINFO info = CanvasBitmapInfo(width, height);
    return GetDIBits(memory, bitmap, 0, height, pixels.bytes.data(), &info, DIB_RGB_COLORS) == height;
}

// Whether a pixel of the drawn text, or one next to it, carries ink.
bool NearInk(const PagePixels& drawn, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < drawn.width && ny < drawn.height && !IsBlank(drawn.ColourAt(nx, ny)))
                return true;
        }
    }
    return false;
}

// A column dark nearly from top to bottom is the skin's frame around the status field: the
// letters are shorter than the slot.
bool IsFrameColumn(const PagePixels& shown, int x)
{
    int dark = 0;
    for (int y = 0; y < shown.height; ++y)
        dark += IsDark(shown.ColourAt(x, y));
    return dark * 4 >= shown.height * 3;
}

} // namespace

bool PanelStatusShows(HWND panel, const char* text)
{
    RECT client{};
    if (!GetClientRect(panel, &client))
        return false;
    const PixelRect slot = TextSlotRect(0, client.right, client.bottom);
    POINT corner{slot.left, slot.top};
    ClientToScreen(panel, &corner);
    const int width = slot.right - slot.left;
    const int height = slot.bottom - slot.top;
    PagePixels shown;
    PagePixels drawn;
    if (!CaptureScreenRect(RECT{corner.x, corner.y, corner.x + width, corner.y + height}, shown) ||
        !DrawExpectedText(text, width, height, drawn))
        return false;

    int ink = 0;
    int missing = 0;
    int stray = 0;
    for (int x = 0; x < width; ++x) {
        if (IsFrameColumn(shown, x))
            continue;
        for (int y = 0; y < height; ++y) {
            const bool dark = IsDark(shown.ColourAt(x, y));
            if (IsDark(drawn.ColourAt(x, y))) {
                ++ink;
                missing += !dark;
            } else if (dark && !NearInk(drawn, x, y)) {
                ++stray;
            }
        }
    }
    // A few pixels of slack for the edges of the letters.
    return ink > 0 && missing * 20 <= ink && stray * 20 <= ink;
}
