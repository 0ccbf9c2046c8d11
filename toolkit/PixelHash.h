// The pixel hash that identifies a glyph picture. It is a CRC-32 variant: the reflected
// table of polynomial 0xEDB88320, the bits inverted after every byte and not at the end, so
// its values differ from the published CRC-32 ("abc" gives 0xA6FFBCB0). Stored glyph hashes
// are values of exactly this function.
#pragma once

#include <cstdint>

#include "toolkit/ImageBuffer.h"

// hash = NOT(table[(hash XOR byte) AND 0xFF] XOR (hash >> 8)); always 0.
int CrcAddByte(uint8_t byte, uint32_t& hash);

// Hashes the picture's pixel bytes (blue, green, red) from the top row down, left to right,
// padding left out, starting from 0xFFFFFFFF. False, with 0xFFFFFFFF, for an empty picture.
// Indexed pictures are hashed as their 24-bit colours.
bool BitmapPixelCrc(const CxImage& picture, uint32_t& hash);
