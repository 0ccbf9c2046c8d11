// TextRecog: reads a short line of text, in practice a number, from a rectangle of a window.
//
// A read cuts a capture of the rectangle into glyphs at blank columns, trims each glyph to its own
// text rows when asked, and names each glyph with the classifier: a digit, '-', '.' for a glyph
// it does not know, or the byte 0xFF for a glyph without text pixels. ToNumber turns the text
// into a number.
//
// Pictures are CxImage buffers: 24-bit, blue, green, red per pixel, rows stored bottom row first
// and padded to 4 bytes. Colours are ColorRef values (red in the low byte). Rectangles include
// their right column and bottom row.
#pragma once

#include <cstdint>

#include "framework/CString.h"
#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

// The platform's window handle, declared as the platform declares it.
struct HWND__;
typedef struct HWND__* HWND;

class TextRecog {
public:
    // The characters of a glyph that is not known, and of one without any text pixel.
    static constexpr char kUnknownGlyph = '.';
    static constexpr char kGlyphWithoutText = static_cast<char>(0xFF);

    TextRecog() = default;
    virtual ~TextRecog() = default;

    // The window that reads capture from, and the origin given with it. Reads take their
    // rectangles in that window's coordinates and do not offset them by the origin.
    void SetSource(HWND window, int originX, int originY);

#ifdef _WIN32
    // Reads the rectangle of the source window as it shows in the screen snapshot: one character
    // per glyph, left to right. learn writes unknown glyphs to the folder "unknown" in the
    // program's folder (when it exists) and logs their runs. gap below 0 reads as 0.
    CString ReadText(int left, int top, int right, int bottom, ColorRef textColour, ColorRef backColour,
                     uint8_t learn, int tolerance, int gap, uint8_t trim);
    // Names the glyph in a device bitmap; the bitmap stays the caller's.
    static char RecognizeGlyph(HBITMAP glyph, ColorRef textColour, ColorRef backColour, int tolerance);
#endif

    // The read of ReadText on a capture of the rectangle: capture pixel (0, 0) is the rectangle's
    // top-left corner. dumpPrefix is the learning aid's path stem, used only when learn is set.
    static CString ReadTextInImage(const CxImage& capture, const PixelRect& rect, ColorRef textColour,
                                   ColorRef backColour, bool learn, const CString& dumpPrefix, int tolerance, int gap,
                                   bool trim);

    // '0' to '9' or '-' when recognised, '.' when the glyph has text pixels but is not known, and
    // the byte 0xFF when no pixel lies within the tolerance of the text colour.
    static char RecognizeGlyph(const CxImage& glyph, ColorRef textColour, ColorRef backColour, int tolerance);

    // In the binarised picture of a rectangle (only its width and height are taken from rect),
    // the blank column directly left of the next text column after the text (if any) at
    // startColumn; -1 when there is none. A column holds the colour when one of its pixels equals
    // it exactly.
    static int FindGlyphStart(const CxImage& bitmap, const PixelRect& rect, int startColumn, ColorRef colour);
    // The first column from startColumn on that does not hold the colour; -1 when every column up
    // to the right edge holds it.
    static int FindGlyphEnd(const CxImage& bitmap, const PixelRect& rect, int startColumn, ColorRef colour);

    // The digits of the text as a number, every other character passed over, negated when the
    // text begins with '-'. Values beyond the 32-bit range stop at its ends.
    static int32_t ToNumber(CString text);

    // The learning aid: writes a glyph that no template or hash knows, binarised, as
    // <prefix><n>.bmp and logs the line that would teach it to the classifier. Each distinct image
    // is written once per run, and n counts the images written without gaps.
    static void DumpUnknownGlyph(const CxImage& glyph, ColorRef textColour, ColorRef backColour, int tolerance,
                                 CString prefix);
    // Images the learning aid has written in this run.
    static int UnknownGlyphDumpCount();

private:
    HWND m_hWnd = nullptr;
    int32_t m_originX = 0;
    int32_t m_originY = 0;
};
