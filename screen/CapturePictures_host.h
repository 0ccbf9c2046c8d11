// The host build keeps the reading pass's pictures as they were cut, for the tests to look at.
#pragma once

#include "toolkit/ImageBuffer.h"

// The region's snapshot, or null when it holds none.
const CxImage* RegionSnapshotPicture(int region);
// The capture picture, empty before the first capture.
const CxImage& CapturePicture();
// Forgets every snapshot and the capture picture, as at program start.
void ForgetCapturePictures();
