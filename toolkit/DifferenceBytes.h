// The byte rule of the difference picture: each byte becomes 0 when the bytes of `a` and `b`
// differ by at most `threshold`, else a XOR b.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes the rule's bytes to `out`, which may be `a` itself. 16 bytes at a time where SSE2 is
// there, else (and in the plain form) byte by byte; both give the same bytes.
void XorDifferenceBytes(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold);
void XorDifferenceBytesPlain(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold);
