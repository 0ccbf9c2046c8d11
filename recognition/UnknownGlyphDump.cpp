#include "recognition/TextRecog.h"

#include <algorithm>
#include <vector>

#include "recognition/GlyphClassifier.h"
#include "recognition/GlyphRunVector.h"
#include "toolkit/ColorSearch.h"
#include "toolkit/DebugLog.h"
#include "toolkit/PixelHash.h"
#include "toolkit/TrueColorView.h"

namespace {

// The learning aid's state for the whole run: images written, and the hashes of those images.
int g_unknownGlyphDumpCount = 0;

std::vector<uint32_t>& DumpedGlyphHashes()
{
    static std::vector<uint32_t> hashes;
    return hashes;
}

// The runs in the template table's form: ",2,3,2,0,7,0,-1" for a glyph of two rows.
CString RunListText(const std::vector<int32_t>& runs)
{
    CString text(",");
    for (size_t k = 0; k + 1 < runs.size(); ++k) {
        CString run;
        run.Format("%d,", runs[k]);
        text += run;
    }
    text += "-1";
    return text;
}

} // namespace

void DumpBinarisedUnknownGlyph(CxImage& glyph, ColorRef backColour, const CString& prefix)
{
    uint32_t hash = 0;
    BitmapPixelCrc(glyph, hash);
    std::vector<uint32_t>& dumped = DumpedGlyphHashes();
    if (std::find(dumped.begin(), dumped.end(), hash) != dumped.end())
        return;
    dumped.push_back(hash);
    ++g_unknownGlyphDumpCount;

    CString path;
    path.Format("%s%d.bmp", prefix.c_str(), g_unknownGlyphDumpCount);
    // A folder that is missing loses the image; the log line still tells what it was.
    glyph.Save(path, CXIMAGE_FORMAT_BMP);
    const CString runList = RunListText(BuildGlyphRunVector(glyph, backColour));
    DebugLog("case 0x%x: return 'new lett %d' ; %s", hash, g_unknownGlyphDumpCount, runList.c_str());
}

void TextRecog::DumpUnknownGlyph(const CxImage& glyph, ColorRef textColour, ColorRef backColour, int tolerance,
                                 CString prefix)
{
    CxImage binarised;
    if (!CopyAsTrueColor(glyph, binarised) || !BinarizeBitmap(binarised, textColour, backColour, tolerance))
        return;
    DumpBinarisedUnknownGlyph(binarised, backColour, prefix);
}

int TextRecog::UnknownGlyphDumpCount() { return g_unknownGlyphDumpCount; }
