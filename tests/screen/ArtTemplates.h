// Test helpers of the screen reader's portable tests: the template pictures read from the art
// files (resources/bitmaps/<number>.bmp) instead of the program's resources, and a synthetic
// snapshot picture painted from them. Coordinates are game-window coordinates (rows from the top).
#pragma once

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

// Makes TemplatePicture() read the art files of the source tree.
void InstallArtTemplates();

// Reads art file <number>.bmp into a 24-bit picture; false when it is missing.
bool ReadArtPicture(int number, CxImage& picture);

// Replaces SnapshotPicture() with a width x height picture of one colour (0x00BBGGRR).
void StartSnapshot(int width, int height, ColorRef colour);
// Fills the rectangle (right and bottom included) of the snapshot picture, clipped to it.
void FillSnapshot(const PixelRect& rect, ColorRef colour);
// Moves every channel of the rectangle's pixels `delta` toward the middle (0 becomes delta, 255
// becomes 255 - delta): a picture that differs from what was painted by exactly `delta`.
void ShiftSnapshotColours(const PixelRect& rect, int delta);
// Paints template `number` into the snapshot picture with its centre at `centre`, as the template
// search reports a hit (top-left corner at centre - size / 2); clipped to the picture.
void PutTemplate(int number, PixelPoint centre);
