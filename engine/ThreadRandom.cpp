#include "engine/ThreadRandom.h"

#include <cstdint>

namespace {

thread_local std::uint32_t t_randomState = 1;

} // namespace

void SeedThreadRandom(unsigned seed) { t_randomState = seed; }

int NextThreadRandom()
{
    t_randomState = t_randomState * 214013u + 2531011u;
    return static_cast<int>((t_randomState >> 16) & 0x7FFFu);
}
