#include "tests/screen/ArtTemplates.h"

#include <cstring>

#include "tests/gamepage/BmpFile.h"
#include "toolkit/TemplatePictures.h"

std::string ArtBitmapPath(int number) { return std::string(VANTREL_ART_DIR) + "/" + std::to_string(number) + ".bmp"; }

bool PictureFromPixels(const PagePixels& pixels, CxImage& picture)
{
    if (pixels.width <= 0 || pixels.height <= 0 ||
        !picture.Create(static_cast<uint32_t>(pixels.width), static_cast<uint32_t>(pixels.height), 24,
                        CXIMAGE_FORMAT_UNKNOWN))
        return false;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(picture.GetBits(static_cast<uint32_t>(pixels.height - 1 - y)),
                    pixels.bytes.data() + static_cast<size_t>(y) * pixels.stride,
                    static_cast<size_t>(pixels.width) * 3);
    return true;
}

void InstallArtTemplates()
{
    SetTemplateSource([](int number, CxImage& picture) {
        PagePixels pixels;
        return ReadBmpFile(ArtBitmapPath(number), pixels) && PictureFromPixels(pixels, picture);
    });
}
