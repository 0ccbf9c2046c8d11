#include "tests/screen/DimmedBoards.h"

#include "toolkit/TemplatePictures.h"

bool DimPicture(const CxImage& picture, const std::vector<PixelRect>& kept, CxImage& board)
{
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    if (picture.IsIndexed() || !board.Create(picture.GetWidth(), picture.GetHeight(), 24, 0))
        return false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = picture.GetBits(static_cast<uint32_t>(height - 1 - y));
        uint8_t* to = board.GetBits(static_cast<uint32_t>(height - 1 - y));
        for (int x = 0; x < width; ++x) {
            bool keep = false;
            for (const PixelRect& r : kept)
                keep = keep || (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom);
            for (int c = 0; c < 3; ++c)
                to[3 * x + c] = keep ? from[3 * x + c] : static_cast<uint8_t>(from[3 * x + c] / 2);
        }
    }
    return true;
}

bool DimmedBoard(int reference, const std::vector<PixelRect>& kept, CxImage& board)
{
    const CxImage* picture = TemplatePicture(reference);
    return picture && DimPicture(*picture, kept, board);
}
