// Bitmap resources of the toolkit's Windows tests.
#pragma once

// 20 x 18, 24 bits: pixel (x, y) from the top is red x * 12, green y * 13, blue 255 - 5x - 3y.
#define IDB_TEST_PATTERN 101
// The 5 x 4 block of the pattern whose top-left corner is (7, 6).
#define IDB_TEST_PATTERN_CUT 102
