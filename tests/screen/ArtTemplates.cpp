#include "tests/screen/ArtTemplates.h"

#include <algorithm>
#include <string>

#include "tests/gamepage/BmpFile.h"
#include "toolkit/SnapshotPicture.h"
#include "toolkit/TemplatePictures.h"

namespace {

// Row y counted from the top of a picture stored bottom row first.
void SetTopDownPixel(CxImage& picture, int x, int y, ColorRef colour)
{
    if (x < 0 || y < 0 || x >= static_cast<int>(picture.GetWidth()) || y >= static_cast<int>(picture.GetHeight()))
        return;
    picture.SetPixelColorRef(x, static_cast<long>(picture.GetHeight()) - 1 - y, colour);
}

} // namespace

bool ReadArtPicture(int number, CxImage& picture)
{
    PagePixels pixels;
    if (!ReadBmpFile(std::string(VANTREL_ART_DIR) + "/" + std::to_string(number) + ".bmp", pixels))
        return false;
    if (!picture.Create(static_cast<uint32_t>(pixels.width), static_cast<uint32_t>(pixels.height), 24,
                        CXIMAGE_FORMAT_UNKNOWN))
        return false;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            SetTopDownPixel(picture, x, y, pixels.ColourAt(x, y));
    }
    return true;
}

void InstallArtTemplates() { SetTemplateSource(ReadArtPicture); }

void StartSnapshot(int width, int height, ColorRef colour)
{
    CxImage& picture = SnapshotPicture();
    picture.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24, CXIMAGE_FORMAT_UNKNOWN);
    FillSnapshot({0, 0, width - 1, height - 1}, colour);
}

void FillSnapshot(const PixelRect& rect, ColorRef colour)
{
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x)
            SetTopDownPixel(SnapshotPicture(), x, y, colour);
    }
}

void ShiftSnapshotColours(const PixelRect& rect, int delta)
{
    CxImage& picture = SnapshotPicture();
    const auto shift = [delta](uint8_t c) { return static_cast<uint8_t>(c < 128 ? c + delta : c - delta); };
    for (int y = std::max(rect.top, 0); y <= rect.bottom && y < static_cast<int>(picture.GetHeight()); ++y) {
        for (int x = std::max(rect.left, 0); x <= rect.right && x < static_cast<int>(picture.GetWidth()); ++x) {
            const long row = static_cast<long>(picture.GetHeight()) - 1 - y;
            const RgbQuad c = picture.GetPixelColor(x, row);
            picture.SetPixelColorRef(x, row, MakeColorRef(shift(c.red), shift(c.green), shift(c.blue)));
        }
    }
}

void PutTemplate(int number, PixelPoint centre)
{
    CxImage art;
    if (!ReadArtPicture(number, art))
        return;
    const int width = static_cast<int>(art.GetWidth());
    const int height = static_cast<int>(art.GetHeight());
    const int left = centre.x - width / 2;
    const int top = centre.y - height / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const RgbQuad c = art.GetPixelColor(x, height - 1 - y);
            SetTopDownPixel(SnapshotPicture(), left + x, top + y, MakeColorRef(c.red, c.green, c.blue));
        }
    }
}
