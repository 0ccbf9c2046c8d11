// The fuzz targets: each takes any input bytes, runs one part of the program on what they
// decode to, and returns an empty text when every property held, else what went wrong. A
// crash, an out-of-bounds access or undefined behaviour is left to the sanitizers to report.
//
// The same targets run under libFuzzer (scripts/fuzz) and, for a bounded number of seeded
// random and mutated inputs, in the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The settings loader over the bytes as the text of "Vantrel.ini".
std::string FuzzSettingsLoader(const uint8_t* data, size_t size);

// The glyph reader over a picture (size, depth, colours and pixels decoded from the bytes),
// and the number reader over what it reads and over the bytes as text.
std::string FuzzGlyphReader(const uint8_t* data, size_t size);

// The test page's scenario parser over the bytes as a scenario file, and the layout of every
// scene of a scenario it accepts.
std::string FuzzScenarioParser(const uint8_t* data, size_t size);

// The reading pass and the number readers over a snapshot picture (noise, the page's scenes with pixels flipped or cut
// to any size, all black, all white) at the anchor the scene was painted at, the one the
// location's search finds, or anywhere near the picture.
std::string FuzzReadingPass(const uint8_t* data, size_t size);

// Seeds: inputs that decode to what the program meets in use, for the fuzzers to start from
// and the seeded tests to mutate.
std::vector<std::string> SettingsSeeds();
std::vector<std::string> GlyphSeeds();
// One input for each of the shipped scenes, unchanged, at its anchor.
std::vector<std::string> ReadingPassSeeds();
// scenarioDir holds the page's scenario files (*.txt).
std::vector<std::string> ScenarioSeeds(const std::string& scenarioDir);
