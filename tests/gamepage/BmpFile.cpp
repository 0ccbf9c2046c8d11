#include "tests/gamepage/BmpFile.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{

uint32_t Read32(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

} // namespace

bool ReadBmpFile(const std::string& path, PagePixels& pixels)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return false;
    uint32_t offset = Read32(file, 10);
    int32_t width = static_cast<int32_t>(Read32(file, 18));
    int32_t height = static_cast<int32_t>(Read32(file, 22));
    uint16_t bits = static_cast<uint16_t>(file[28] | file[29] << 8);
    uint32_t compression = Read32(file, 30);
    if (bits != 24 || compression != 0 || width <= 0 || height == 0 || height == INT32_MIN)
        return false;
    bool bottomUp = height > 0;
    int rows = std::abs(height);
    if (!pixels.Allocate(width, rows))
        return false;
    if (offset > file.size() || static_cast<uint64_t>(pixels.stride) * rows > file.size() - offset)
        return false;
    for (int y = 0; y < rows; ++y) {
        int stored = bottomUp ? rows - 1 - y : y;
        const uint8_t* from = file.data() + offset + static_cast<size_t>(stored) * pixels.stride;
        std::copy(from, from + 3 * width, pixels.bytes.begin() + static_cast<size_t>(y) * pixels.stride);
    }
    return true;
}
