// The colour schemes in which the screen reader's number readers read: what the reader asks for,
// and nearby colours to draw with so that the tolerance is exercised.
#pragma once

#include "toolkit/ImageBuffer.h"

struct ReaderColours {
    const char* name;
    ColorRef textColour;
    ColorRef backColour;
    int tolerance;
    ColorRef drawnText;
    ColorRef drawnBack;
};

inline const ReaderColours kReaderColours[] = {
    {"green on white", 0x83EB62, 0xFFFFFF, 75, MakeColorRef(128, 205, 151), MakeColorRef(250, 255, 246)},
    {"dark blue on white", 0x340101, 0xFFFFFF, 20, MakeColorRef(16, 11, 37), MakeColorRef(255, 250, 255)},
    {"white on black", 0xFFFFFF, 0x000000, 25, MakeColorRef(240, 235, 250), MakeColorRef(10, 0, 5)},
};
