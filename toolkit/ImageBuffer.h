// CxImage: the in-memory picture that the searches, the glyph recogniser and the BMP writer
// work on.
//
// Pixel layout: one owned block holding a 40-byte info header, the palette (biClrUsed entries
// of blue, green, red, reserved) and the pixel rows. Rows are stored bottom row first, each
// padded to a multiple of 4 bytes (GetEffWidth). 24-bit rows hold blue, green, red per pixel;
// indexed rows hold palette indices (8 bits: a byte a pixel; 4 bits: two a byte, the even pixel
// in the high nibble; 1 bit: eight a byte, the leftmost in the top bit).
//
// Failures return false or null and leave a text in GetLastError. No alpha plane, selection or
// layer is ever made. Copying is not allowed: an image owns its block, or is a ghost that views
// another image's block and never frees it.
#pragma once

#include <cstdint>

#include "toolkit/ImageFile.h"

#ifdef _WIN32
struct HBITMAP__;
typedef struct HBITMAP__* HBITMAP;
struct HPALETTE__;
typedef struct HPALETTE__* HPALETTE;
struct HDC__;
typedef struct HDC__* HDC;
#endif

// One colour as the image stores it: blue, green, red and a reserved byte.
struct RgbQuad {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
};

// A 24-bit colour value with red in the low byte, green in the second, blue in the third.
using ColorRef = uint32_t;

constexpr ColorRef MakeColorRef(uint8_t red, uint8_t green, uint8_t blue)
{
    return static_cast<ColorRef>(red) | static_cast<ColorRef>(green) << 8 | static_cast<ColorRef>(blue) << 16;
}
constexpr uint8_t RedOf(ColorRef color) { return static_cast<uint8_t>(color); }
constexpr uint8_t GreenOf(ColorRef color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t BlueOf(ColorRef color) { return static_cast<uint8_t>(color >> 16); }
constexpr RgbQuad RgbQuadOf(ColorRef color) { return RgbQuad{BlueOf(color), GreenOf(color), RedOf(color), 0}; }

// The device-independent bitmap's info header, field for field as the BMP file stores it.
#pragma pack(push, 1)
struct ImageInfoHeader {
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
#pragma pack(pop)
static_assert(sizeof(ImageInfoHeader) == 40, "the info header is 40 bytes");

enum : uint32_t { CXIMAGE_FORMAT_UNKNOWN = 0, CXIMAGE_FORMAT_BMP = 1 };

// The largest DIB block Create makes, in bytes: an 8K screen at 24 bits (about 100 MB) fits,
// absurd sizes are refused before anything is allocated.
constexpr uint64_t CXIMAGE_MAX_MEMORY = 256000000;

// The operation of Mix that exists: each channel becomes a XOR b, or 0 within the threshold.
constexpr int CxImageMixXor = 2;

class CxImage {
public:
    explicit CxImage(uint32_t imageType = CXIMAGE_FORMAT_UNKNOWN);
    virtual ~CxImage();
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    // Makes an image of the size and depth (0-1 -> 1, 2-4 -> 4, 5-8 -> 8, above 8 -> 24 bits),
    // palette all black, pixel rows zero. Returns the DIB block, null on failure.
    void* Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t imageType);
    // The same for a caller about to write every pixel: the pixel bytes are left as they are
    // (only the palette and the row padding, which no pixel write reaches, are cleared), and an
    // image of the same size and depth keeps its block instead of allocating a new one.
    void* CreateForOverwrite(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t imageType);
    // Frees the block; a ghost frees nothing and returns false.
    bool Destroy();

    uint32_t GetWidth() const { return static_cast<uint32_t>(m_head.biWidth); }
    uint32_t GetHeight() const { return static_cast<uint32_t>(m_head.biHeight); }
    uint32_t GetBpp() const { return m_head.biBitCount; }
    uint32_t GetEffWidth() const { return m_info.effWidth; }
    bool IsIndexed() const { return m_head.biClrUsed != 0; }
    bool IsValid() const { return m_dib != nullptr; }
    // Bytes of the DIB block: header, palette and pixel rows.
    uint32_t GetSize() const;
    uint32_t GetPaletteSize() const { return m_head.biClrUsed * 4; }
    // The palette entries, null for a 24-bit or empty image.
    RgbQuad* GetPalette() const;
    // Start of stored row `row` (0 = bottom row); null when empty or row >= height.
    uint8_t* GetBits(uint32_t row = 0) const;
    const char* GetLastError() const { return m_info.lastError; }
    const ImageInfoHeader& GetHeader() const { return m_head; }

    // Coordinates count rows from the bottom. Outside the image the read gives the bottom-left
    // pixel (black when empty) and the write does nothing. No alpha plane is ever made, so the
    // alpha arguments change nothing; they keep the calls' shape.
    RgbQuad GetPixelColor(long x, long y, bool getAlpha = true) const;
    void SetPixelColor(long x, long y, RgbQuad color, bool setAlpha = false);
    void SetPixelColorRef(long x, long y, ColorRef color);

    // Combines `source` into this image: for each pixel of the overlap (source shifted by the
    // offsets, rows from the bottom) each channel becomes 0 when |a - b| <= threshold, else a XOR b.
    void Mix(const CxImage& source, int operation, long xOffset, long yOffset, bool mixAlpha, int threshold);

    // Writes the image to a new file at path (replaced if present). False when the file cannot
    // be opened, the format is unknown, the image is empty or not every byte reached the disk.
    bool Save(const char* path, uint32_t imageType);
    bool Encode(CxFile* file, uint32_t imageType);

#ifdef _WIN32
    bool CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette = nullptr);
    // A new device-independent section with this image's pixels (the caller deletes it); null
    // when empty. A device context makes a device bitmap instead.
    HBITMAP MakeBitmap(HDC dc = nullptr) const;
#endif

protected:
    void Startup(uint32_t imageType);
    void* Make(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t imageType, bool clearPixels);
    // Zeroes the bytes after each row's pixels, so that no stale bytes reach a file.
    void ClearRowPadding();
    // Zeroes the stored rows from `firstRow` (counted from the bottom) up.
    void ClearPixels(uint32_t firstRow);
    void Ghost(const CxImage* from);
    bool EncodeFile(FILE* stream, uint32_t imageType);
    // True (a failure) when there is no file or no image; the text says which.
    bool CheckEncodeTarget(CxFile* file);
    void SetLastError(const char* text);
    uint8_t GetNearestIndex(RgbQuad color);
    bool IsInside(long x, long y) const;
    uint8_t GetPixelIndex(long x, long y) const;
    void SetPixelIndex(long x, long y, uint8_t index);

    struct ImageInfo {
        uint32_t effWidth = 0;
        uint8_t* pImage = nullptr;
        const CxImage* pGhost = nullptr;
        uint32_t imageType = 0;
        char lastError[256] = {};
        long backgroundIndex = -1;
        RgbQuad backgroundColor;
        long xDpi = 0;
        long yDpi = 0;
        RgbQuad lastColor;
        uint8_t lastColorIndex = 0;
        bool lastColorValid = false;
    };

    uint8_t* m_dib = nullptr;
    ImageInfoHeader m_head;
    ImageInfo m_info;
};

// The BMP encoder: made as a ghost of the image being saved.
class CxImageBMP : public CxImage {
public:
    CxImageBMP() : CxImage(CXIMAGE_FORMAT_BMP) {}
    ~CxImageBMP() override = default;
    bool Encode(CxFile* file);
};
