#include <windows.h>

#include "framework/CGdiObject_win.h"
#include "recognition/TextRecog.h"
#include "settings/ModulePaths.h"
#include "toolkit/Capture_win.h"

namespace {

// The learning aid's path stem: images go to the folder "unknown" in the program's folder,
// which the program does not create. Without the program's folder (its path too long) the
// folder is taken from the working folder rather than the root of the drive.
CString UnknownGlyphPrefix()
{
    const CString folder = GetModuleFolder();
    if (folder.IsEmpty())
        return CString("unknown\\new_lett_");
    CString prefix;
    prefix.Format("%s\\unknown\\new_lett_", folder.c_str());
    return prefix;
}

} // namespace

CString TextRecog::ReadText(int left, int top, int right, int bottom, ColorRef textColour, ColorRef backColour,
                            uint8_t learn, int tolerance, int gap, uint8_t trim)
{
    const CString prefix = learn ? UnknownGlyphPrefix() : CString();
    HBITMAP captured = nullptr;
    CaptureRegion(m_hWnd, left, top, right, bottom, captured, false);
    const CBitmap capture(captured);
    CxImage image;
    if (!image.CreateFromHBITMAP(capture))
        return CString();
    return ReadTextInImage(image, PixelRect{left, top, right, bottom}, textColour, backColour, learn != 0, prefix,
                           tolerance, gap, trim != 0);
}

char TextRecog::RecognizeGlyph(HBITMAP glyph, ColorRef textColour, ColorRef backColour, int tolerance)
{
    CxImage image;
    if (!image.CreateFromHBITMAP(glyph))
        return kGlyphWithoutText;
    return RecognizeGlyph(image, textColour, backColour, tolerance);
}
