#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/LocationFacts.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/gamepage/Scenario.h"
#include "tests/gamepage/SceneLayout.h"

namespace {

// What the page relies on in a scenario the parser accepted: the first scene and every
// transition's scene exist, and no two scenes share a name.
std::string CheckAccepted(const Scenario& scenario)
{
    std::string problems;
    if (!scenario.Find(scenario.firstScene))
        problems += "the first scene \"" + scenario.firstScene + "\" does not exist; ";
    for (const Scene& scene : scenario.scenes) {
        if (scenario.Find(scene.name) != &scene)
            problems += "scene \"" + scene.name + "\" is defined twice; ";
        for (const SceneTransition& click : scene.clicks) {
            if (!scenario.Find(click.scene))
                problems += "a click in \"" + scene.name + "\" leads to no scene; ";
        }
        if (scene.timedDelayMs != 0 && !scenario.Find(scene.timedScene))
            problems += "the timed change of \"" + scene.name + "\" leads to no scene; ";
    }
    return problems;
}

} // namespace

std::string FuzzScenarioParser(const uint8_t* data, size_t size)
{
    const ScenarioParseResult result = ParseScenario(std::string(reinterpret_cast<const char*>(data), size));
    if (!result.ok)
        return result.message.empty() ? "a scenario was refused without a message" : std::string();
    std::string problems = CheckAccepted(result.scenario);
    // The page lays out every scene it may show; a layout that does not fit is reported, not drawn.
    CheckScenarioLayout(result.scenario);
    for (const Scene& scene : result.scenario.scenes)
        LayOutScene(scene, PageWidth, ChromePageHeight);
    return problems;
}

std::vector<std::string> ScenarioSeeds(const std::string& scenarioDir)
{
    std::vector<std::string> seeds = {
        "first b\nscene a\n  region 43\n  click region 43 -> b\nscene b\n  board 256 dim 3 4\n"
        "  number auction-price 1234 short\n  trade left 1* 2\n  trade right 5\n  panel 2 0 1\n"
        "  after 500 -> a\n",
    };
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(scenarioDir)) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end()); // the same seeds in the same order on every machine
    for (const auto& path : files) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        seeds.push_back(text.str());
    }
    return seeds;
}
