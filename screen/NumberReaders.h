// The number readers: the rectangles beside the anchor in which the screen shows the auction's and
// the game-over screen's numbers, with their text and background colours and colour tolerance.
// Rectangles are offsets from the anchor (left and right from its x, top and bottom from its y),
// right and bottom edges included. Colours are 0x00BBGGRR: red in the low byte.
#pragma once

#include "framework/PixelGeometry.h"

struct NumberRect {
    PixelRect offsets;
    unsigned textColour;
    unsigned backgroundColour;
    int tolerance;
};

struct NumberReader {
    NumberRect first;
    bool hasSecond;    // a first read of 0 is read again from the second rectangle
    NumberRect second;
};

inline constexpr unsigned AuctionTextColour = 0x83EB62;  // red 98, green 235, blue 131
inline constexpr unsigned GameOverTextColour = 0x340101; // red 1, green 1, blue 52
inline constexpr unsigned TokenTextColour = 0x232324;    // red 36, green 35, blue 35
inline constexpr unsigned NumberWhite = 0xFFFFFF;
inline constexpr unsigned NumberBlack = 0x000000;

// Glyph gap and trimming handed to the glyph reader by every number reader.
inline constexpr int NumberReaderGap = 1;
inline constexpr bool NumberReaderTrim = true;

inline constexpr NumberReader AuctionPriceReader{{{145, -116, 218, -98}, AuctionTextColour, NumberWhite, 75}, false, {}};
inline constexpr NumberReader AuctionBidReader{{{72, 137, 155, 157}, AuctionTextColour, NumberWhite, 75}, false, {}};
inline constexpr NumberReader GameOverTokensReader{{{177, -123, 303, -99}, GameOverTextColour, NumberWhite, 20},
                                                   true,
                                                   {{64, -68, 176, -52}, NumberWhite, NumberBlack, 25}};
inline constexpr NumberReader GameOverScoreReader{{{187, -151, 283, -134}, GameOverTextColour, NumberWhite, 20},
                                                  true,
                                                  {{67, -148, 167, -130}, NumberWhite, NumberBlack, 25}};
// The token screen's count, for a reader of the token screen should one be built.
inline constexpr NumberReader TokenCountReader{{{-1, -11, 349, 27}, TokenTextColour, NumberWhite, 25}, false, {}};
