#include "recognition/TextRecog.h"

#include "recognition/GlyphRunVector.h"
#include "recognition/GlyphTemplateWalk.h"
#include "recognition/GlyphTemplates.h"
#include "toolkit/ColorSearch.h"
#include "toolkit/PixelHash.h"
#include "toolkit/TrueColorView.h"

char TextRecog::RecognizeGlyph(const CxImage& glyph, ColorRef textColour, ColorRef backColour, int tolerance)
{
    CxImage binarised;
    if (!CopyAsTrueColor(glyph, binarised) || !BinarizeBitmap(binarised, textColour, backColour, tolerance))
        return kGlyphWithoutText;
    const GlyphTemplateFit best = FindBestGlyphTemplate(BuildGlyphRunVector(binarised, backColour));
    if (best.number != 0)
        return GlyphTemplateDigit(best.number);
    uint32_t hash = 0;
    if (BitmapPixelCrc(binarised, hash)) {
        if (char listed = LookUpGlyphHash(hash))
            return listed;
    }
    return kUnknownGlyph;
}
