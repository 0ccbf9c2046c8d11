#include "toolkit/ImageBuffer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "toolkit/DifferenceBytes.h"
#include "toolkit/PixelRoute.h"

namespace {

constexpr long DefaultDpi = 96;
constexpr uint32_t FileHeaderSize = 14;

int32_t PelsPerMeter(long dpi)
{
    if (dpi < 1)
        dpi = DefaultDpi;
    return static_cast<int32_t>(dpi * 10000.0 / 254.0 + 0.5);
}

uint32_t StoredBitsPerPixel(uint32_t bitsPerPixel)
{
    if (bitsPerPixel <= 1)
        return 1;
    if (bitsPerPixel <= 4)
        return 4;
    if (bitsPerPixel <= 8)
        return 8;
    return 24;
}

void PutLittleEndian(uint8_t* out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

CxImage::CxImage(uint32_t imageType) { Startup(imageType); }

CxImage::~CxImage() { Destroy(); }

void CxImage::Startup(uint32_t imageType)
{
    m_dib = nullptr;
    m_head = ImageInfoHeader();
    m_info = ImageInfo();
    m_info.imageType = imageType;
    m_info.backgroundIndex = -1;
    m_info.xDpi = DefaultDpi;
    m_info.yDpi = DefaultDpi;
    m_head.biXPelsPerMeter = PelsPerMeter(m_info.xDpi);
    m_head.biYPelsPerMeter = PelsPerMeter(m_info.yDpi);
}

bool CxImage::Destroy()
{
    if (m_info.pGhost)
        return false;
    delete[] m_dib;
    m_dib = nullptr;
    m_info.pImage = nullptr;
    m_info.effWidth = 0;
    m_head.biWidth = 0;
    m_head.biHeight = 0;
    m_head.biSizeImage = 0;
    m_head.biClrUsed = 0;
    return true;
}

void CxImage::SetLastError(const char* text) { std::snprintf(m_info.lastError, sizeof m_info.lastError, "%s", text); }

void* CxImage::Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t imageType)
{
    return Make(width, height, bitsPerPixel, imageType, true);
}

void* CxImage::CreateForOverwrite(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t imageType)
{
    return Make(width, height, bitsPerPixel, imageType, false);
}

void* CxImage::Make(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t imageType, bool clearPixels)
{
    if (m_info.pGhost)
        return nullptr;
    if (width == 0 || height == 0) {
        Destroy();
        SetLastError("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    const uint32_t bits = StoredBitsPerPixel(bitsPerPixel);

    // Sizes in 64 bits, so that no product wraps before the guard sees it.
    const uint64_t rowWidth = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    const uint32_t colors = bits == 24 ? 0 : 1u << bits;
    const uint64_t blockSize = sizeof(ImageInfoHeader) + colors * 4ull + rowWidth * height;
    if (blockSize > CXIMAGE_MAX_MEMORY || width > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ||
        height > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
        Destroy();
        SetLastError("CXIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }

    // An image of the same size and depth keeps its block: a picture refreshed on every capture
    // costs no allocation.
    const bool sameBlock = m_dib && m_head.biWidth == static_cast<int32_t>(width) &&
                           m_head.biHeight == static_cast<int32_t>(height) && m_head.biBitCount == bits;
    if (!sameBlock)
        Destroy();

    m_head.biSize = sizeof(ImageInfoHeader);
    m_head.biWidth = static_cast<int32_t>(width);
    m_head.biHeight = static_cast<int32_t>(height);
    m_head.biPlanes = 1;
    m_head.biBitCount = static_cast<uint16_t>(bits);
    m_head.biCompression = 0;
    m_head.biSizeImage = static_cast<uint32_t>(rowWidth * height);
    m_head.biClrUsed = colors;
    m_head.biClrImportant = 0;
    m_info.effWidth = static_cast<uint32_t>(rowWidth);
    m_info.imageType = imageType;
    m_info.lastColorValid = false;

    if (!sameBlock) {
        m_dib = new (std::nothrow) uint8_t[blockSize];
        if (!m_dib) {
            Destroy();
            SetLastError("CxImage::Create can't allocate memory");
            return nullptr;
        }
    }
    std::memcpy(m_dib, &m_head, sizeof m_head);
    std::memset(m_dib + sizeof(ImageInfoHeader), 0, GetPaletteSize());
    m_info.pImage = m_dib + sizeof(ImageInfoHeader) + GetPaletteSize();
    // Pixels zero, padding included, so that no stale heap bytes reach a file; a caller that
    // overwrites every pixel leaves only the padding to clear.
    if (clearPixels)
        std::memset(m_info.pImage, 0, m_head.biSizeImage);
    else
        ClearRowPadding();
    return m_dib;
}

void CxImage::ClearRowPadding()
{
    // A last byte only partly used by pixels counts as padding too: pixel writes keep its other bits.
    const uint32_t used = GetWidth() * GetBpp() / 8;
    if (!m_dib || used >= m_info.effWidth)
        return;
    for (uint32_t y = 0; y < GetHeight(); ++y)
        std::memset(m_info.pImage + static_cast<size_t>(y) * m_info.effWidth + used, 0, m_info.effWidth - used);
}

void CxImage::ClearPixels(uint32_t firstRow)
{
    if (m_dib && firstRow < GetHeight())
        std::memset(m_info.pImage + static_cast<size_t>(firstRow) * m_info.effWidth, 0,
                    static_cast<size_t>(GetHeight() - firstRow) * m_info.effWidth);
}

void CxImage::Ghost(const CxImage* from)
{
    m_dib = from->m_dib;
    m_head = from->m_head;
    m_info = from->m_info;
    m_info.pGhost = from;
}

uint32_t CxImage::GetSize() const { return m_head.biSize + m_head.biSizeImage + GetPaletteSize(); }

RgbQuad* CxImage::GetPalette() const
{
    if (!m_dib || !m_head.biClrUsed)
        return nullptr;
    return reinterpret_cast<RgbQuad*>(m_dib + sizeof(ImageInfoHeader));
}

uint8_t* CxImage::GetBits(uint32_t row) const
{
    if (!m_dib)
        return nullptr;
    if (row == 0)
        return m_dib + m_head.biSize + GetPaletteSize();
    if (row < GetHeight())
        return m_info.pImage + static_cast<size_t>(row) * m_info.effWidth;
    return nullptr;
}

bool CxImage::IsInside(long x, long y) const { return x >= 0 && y >= 0 && x < m_head.biWidth && y < m_head.biHeight; }

uint8_t CxImage::GetPixelIndex(long x, long y) const
{
    const uint8_t* row = m_info.pImage + static_cast<size_t>(y) * m_info.effWidth;
    switch (m_head.biBitCount) {
    case 8:
        return row[x];
    case 4:
        return static_cast<uint8_t>(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
    default:
        return static_cast<uint8_t>(row[x / 8] >> (7 - x % 8) & 1);
    }
}

void CxImage::SetPixelIndex(long x, long y, uint8_t index)
{
    uint8_t* row = m_info.pImage + static_cast<size_t>(y) * m_info.effWidth;
    switch (m_head.biBitCount) {
    case 8:
        row[x] = index;
        break;
    case 4:
        if (x % 2 == 0)
            row[x / 2] = static_cast<uint8_t>((row[x / 2] & 0x0F) | (index & 0x0F) << 4);
        else
            row[x / 2] = static_cast<uint8_t>((row[x / 2] & 0xF0) | (index & 0x0F));
        break;
    default: {
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
        row[x / 8] = static_cast<uint8_t>(index & 1 ? row[x / 8] | bit : row[x / 8] & ~bit);
    }
    }
}

RgbQuad CxImage::GetPixelColor(long x, long y, bool) const
{
    if (!m_dib)
        return m_info.backgroundColor;
    if (!IsInside(x, y)) {
        if (m_info.backgroundIndex >= 0) {
            if (IsIndexed() && static_cast<uint32_t>(m_info.backgroundIndex) < m_head.biClrUsed)
                return GetPalette()[m_info.backgroundIndex];
            return m_info.backgroundColor;
        }
        x = 0;
        y = 0;
    }
    if (IsIndexed()) {
        const uint8_t index = GetPixelIndex(x, y);
        return index < m_head.biClrUsed ? GetPalette()[index] : RgbQuad();
    }
    const uint8_t* pixel = m_info.pImage + static_cast<size_t>(y) * m_info.effWidth + 3 * static_cast<size_t>(x);
    RgbQuad color;
    color.blue = pixel[0];
    color.green = pixel[1];
    color.red = pixel[2];
    color.reserved = m_info.backgroundColor.reserved;
    return color;
}

uint8_t CxImage::GetNearestIndex(RgbQuad color)
{
    if (m_info.lastColorValid && m_info.lastColor.blue == color.blue && m_info.lastColor.green == color.green &&
        m_info.lastColor.red == color.red)
        return m_info.lastColorIndex;
    const RgbQuad* palette = GetPalette();
    const uint32_t entries = m_head.biClrImportant ? m_head.biClrImportant : m_head.biClrUsed;
    uint8_t best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (uint32_t i = 0; i < entries && i < m_head.biClrUsed; ++i) {
        const long db = palette[i].blue - color.blue;
        const long dg = palette[i].green - color.green;
        const long dr = palette[i].red - color.red;
        const long distance = db * db + dg * dg + dr * dr;
        if (distance == 0) {
            best = static_cast<uint8_t>(i);
            break;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<uint8_t>(i);
        }
    }
    m_info.lastColor = color;
    m_info.lastColorIndex = best;
    m_info.lastColorValid = true;
    return best;
}

void CxImage::SetPixelColor(long x, long y, RgbQuad color, bool)
{
    if (!m_dib || !IsInside(x, y))
        return;
    if (IsIndexed()) {
        SetPixelIndex(x, y, GetNearestIndex(color));
        return;
    }
    uint8_t* pixel = m_info.pImage + static_cast<size_t>(y) * m_info.effWidth + 3 * static_cast<size_t>(x);
    pixel[0] = color.blue;
    pixel[1] = color.green;
    pixel[2] = color.red;
}

void CxImage::SetPixelColorRef(long x, long y, ColorRef color) { SetPixelColor(x, y, RgbQuadOf(color), false); }

void CxImage::Mix(const CxImage& source, int operation, long xOffset, long yOffset, bool, int threshold)
{
    if (operation != CxImageMixXor || !m_dib || !source.m_dib)
        return;
    auto channel = [threshold](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::abs(a - b) > threshold ? a ^ b : 0);
    };
    // The overlap: pixels of this image whose partner (x + xOffset, y + yOffset) lies inside the source.
    const long firstX = std::max(0L, -xOffset);
    const long firstY = std::max(0L, -yOffset);
    const long endX = std::min(static_cast<long>(GetWidth()), static_cast<long>(source.GetWidth()) - xOffset);
    const long endY = std::min(static_cast<long>(GetHeight()), static_cast<long>(source.GetHeight()) - yOffset);
    // Without an overlap the row pointers below would point outside the blocks.
    if (firstX >= endX || firstY >= endY)
        return;
    const bool trueColor = !IsIndexed() && !source.IsIndexed();
    for (long y = firstY; y < endY; ++y) {
        if (trueColor) {
            uint8_t* row = GetBits(static_cast<uint32_t>(y)) + 3 * firstX;
            (CurrentPixelRoute() == PixelRoute::Plain ? XorDifferenceBytesPlain : XorDifferenceBytes)(
                row, row, source.GetBits(static_cast<uint32_t>(y + yOffset)) + 3 * (firstX + xOffset),
                static_cast<size_t>(3 * (endX - firstX)), threshold);
            continue;
        }
        for (long x = firstX; x < endX; ++x) {
            const RgbQuad a = GetPixelColor(x, y, false);
            const RgbQuad b = source.GetPixelColor(x + xOffset, y + yOffset, false);
            RgbQuad result;
            result.blue = channel(a.blue, b.blue);
            result.green = channel(a.green, b.green);
            result.red = channel(a.red, b.red);
            SetPixelColor(x, y, result, false);
        }
    }
}

bool CxImage::Save(const char* path, uint32_t imageType)
{
    FILE* stream = std::fopen(path, "wb");
    if (!stream)
        return false;
    bool saved = EncodeFile(stream, imageType);
    // Closing flushes the stream's buffer: a full disk often shows only here.
    if (std::fclose(stream) != 0 && saved) {
        SetLastError("Encode: the file could not be written");
        saved = false;
    }
    return saved;
}

bool CxImage::EncodeFile(FILE* stream, uint32_t imageType)
{
    CxIOFile file(stream);
    return Encode(&file, imageType);
}

bool CxImage::Encode(CxFile* file, uint32_t imageType)
{
    if (imageType != CXIMAGE_FORMAT_BMP) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    CxImageBMP encoder;
    encoder.Ghost(this);
    if (!encoder.Encode(file)) {
        SetLastError(encoder.GetLastError());
        return false;
    }
    return true;
}

bool CxImage::CheckEncodeTarget(CxFile* file)
{
    if (!file) {
        SetLastError("null file handler");
        return true;
    }
    if (!m_dib) {
        SetLastError("null image!!!");
        return true;
    }
    return false;
}

bool CxImageBMP::Encode(CxFile* file)
{
    if (CheckEncodeTarget(file))
        return false;
    std::memcpy(m_dib, &m_head, sizeof m_head);

    const uint32_t offBits = FileHeaderSize + sizeof(ImageInfoHeader) + GetPaletteSize();
    uint8_t fileHeader[FileHeaderSize] = {'B', 'M'};
    PutLittleEndian(fileHeader + 2, offBits + m_head.biSizeImage, 4);
    PutLittleEndian(fileHeader + 10, offBits, 4);

    if (file->Write(fileHeader, sizeof fileHeader, 1) != 1 || file->Write(m_dib, GetSize(), 1) != 1) {
        SetLastError("Encode: the file could not be written");
        return false;
    }
    return true;
}
