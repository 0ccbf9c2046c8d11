// Template bitmaps decoded once per process and kept, keyed by resource number, so that a
// search reads a picture in memory instead of loading and converting a resource each time.
// User-interface thread only.
#pragma once

#include <functional>

#include "toolkit/ImageBuffer.h"

// Fills `picture` with the template numbered `number`; false when there is no such template.
using TemplateSource = std::function<bool(int number, CxImage& picture)>;

// The decoded template, or null when the source has none. The picture stays valid until the
// source is replaced.
const CxImage* TemplatePicture(int number);

// Replaces where templates come from and forgets every decoded one. The Windows build starts
// with the program's bitmap resources; the host build starts with none, and its tests set a
// source that reads the art files.
void SetTemplateSource(TemplateSource source);

// The source the process starts with.
TemplateSource DefaultTemplateSource();
