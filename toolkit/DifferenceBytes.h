// The byte rule of the difference picture: each byte of `a` becomes 0 when it differs from the
// byte of `b` by at most `threshold`, else a XOR b.
#pragma once

#include <cstddef>
#include <cstdint>

// 16 bytes at a time where SSE2 is there, else (and in the plain form) byte by byte; both give
// the same bytes.
void XorDifferenceBytes(uint8_t* a, const uint8_t* b, size_t bytes, int threshold);
void XorDifferenceBytesPlain(uint8_t* a, const uint8_t* b, size_t bytes, int threshold);
