// The board scan's fast route. The plain loop makes the difference picture and searches all of
// it again after every mark; this one keeps, for each bar colour, one bit a pixel of the
// difference picture (the pixel lies within g_colorTolerance of the colour), makes a row of bits
// only when a search first needs it, and lets each bar's search resume where it stopped.
#pragma once

#include "screen/BoardScan.h"

// True when the bit masks can stand for the difference picture: a 24-bit board, and bars that
// are each of one colour, so that a bar fits exactly where its colour's bits are all set.
bool BoardMasksServe(const CxImage& board, const MarkBarPictures& bars);

// CollectBoardMarks on the bit masks, for a board that BoardMasksServe accepts: the same marks in
// the same order, and the same answer.
bool CollectMarksOnMasks(const CxImage& board, const CxImage& reference, const MarkBarPictures& bars, PixelPoint origin,
                         BoardMarkList& marks);
