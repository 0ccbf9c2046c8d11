// The random generator of the engine's picks: one per thread, so that the worker's seed-and-draw
// and one on the user-interface thread never see each other's state. It is the C runtime's
// linear congruential generator of the Windows program (the same numbers from the same seed),
// kept in thread-local storage so every build draws the same way.
#pragma once

// Seeds the calling thread's generator.
void SeedThreadRandom(unsigned seed);
// The calling thread's next number, 0 to 32767.
int NextThreadRandom();
