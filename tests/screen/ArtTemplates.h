// Test helper: the template pictures read from the art files resources/bitmaps/<number>.bmp, as the
// program's resources hold them, for tests that search without the program's resources.
#pragma once

#include <string>

#include "tests/gamepage/PageCanvas.h"
#include "toolkit/ImageBuffer.h"

// The art file of a picture number.
std::string ArtBitmapPath(int number);
// Copies canvas pixels (rows top-down) into a 24-bit picture; false when the canvas is empty.
bool PictureFromPixels(const PagePixels& pixels, CxImage& picture);
// Makes TemplatePicture() read the art files.
void InstallArtTemplates();
