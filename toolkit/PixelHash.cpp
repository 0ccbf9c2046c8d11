#include "toolkit/PixelHash.h"

#include <array>

#include "toolkit/TrueColorView.h"

namespace {

std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}

const std::array<uint32_t, 256> CrcTable = MakeCrcTable();

} // namespace

int CrcAddByte(uint8_t byte, uint32_t& hash)
{
    hash = ~(CrcTable[(hash ^ byte) & 0xFF] ^ (hash >> 8));
    return 0;
}

bool BitmapPixelCrc(const CxImage& picture, uint32_t& hash)
{
    hash = 0xFFFFFFFF;
    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(picture, converted);
    if (!view.IsValid())
        return false;
    for (int y = 0; y < view.height; ++y) {
        const uint8_t* row = view.Row(y);
        for (int i = 0; i < 3 * view.width; ++i)
            CrcAddByte(row[i], hash);
    }
    return true;
}
