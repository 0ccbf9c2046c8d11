// Test helper: reads an uncompressed 24-bit BMP file into the canvas layout (24-bit, blue-green-red,
// rows top-down, padded to 4 bytes), so that tests compare the page with the artwork files
// themselves. False for any other file.
#pragma once

#include <string>

#include "tests/gamepage/PageCanvas.h"

bool ReadBmpFile(const std::string& path, PagePixels& pixels);
