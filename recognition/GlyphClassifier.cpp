#include "recognition/GlyphClassifier.h"

#include "recognition/GlyphRunVector.h"
#include "recognition/GlyphTemplateWalk.h"
#include "recognition/GlyphTemplates.h"
#include "recognition/TextRecog.h"
#include "toolkit/ColorSearch.h"
#include "toolkit/PixelHash.h"
#include "toolkit/TrueColorView.h"

char ClassifyBinarisedGlyph(const CxImage& glyph, ColorRef backColour)
{
    const GlyphTemplateFit best = FindBestGlyphTemplate(BuildGlyphRunVector(glyph, backColour));
    if (best.number != 0)
        return best.digit;
    uint32_t hash = 0;
    if (BitmapPixelCrc(glyph, hash)) {
        if (char listed = LookUpGlyphHash(hash))
            return listed;
    }
    return TextRecog::kUnknownGlyph;
}

char TextRecog::RecognizeGlyph(const CxImage& glyph, ColorRef textColour, ColorRef backColour, int tolerance)
{
    CxImage binarised;
    if (!CopyAsTrueColor(glyph, binarised) || !BinarizeBitmap(binarised, textColour, backColour, tolerance))
        return kGlyphWithoutText;
    return ClassifyBinarisedGlyph(binarised, backColour);
}
