// Writes the fuzz targets' seeds as files, one folder a target, for libFuzzer to start from:
// write_fuzz_seeds <folder>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/fuzz/FuzzTargets.h"

namespace {

bool WriteSeeds(const std::string& folder, const std::vector<std::string>& seeds)
{
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream file(folder + "/seed-" + std::to_string(i), std::ios::binary);
        if (!(file << seeds[i]))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_seeds <folder with settings/, glyphs/, scenario/ and reading-pass/>\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!WriteSeeds(folder + "/settings", SettingsSeeds()) || !WriteSeeds(folder + "/glyphs", GlyphSeeds()) ||
        !WriteSeeds(folder + "/scenario", ScenarioSeeds(GAMEPAGE_SCENARIO_DIR)) ||
        !WriteSeeds(folder + "/reading-pass", ReadingPassSeeds())) {
        std::fprintf(stderr, "write_fuzz_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
