#include <gtest/gtest.h>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/SeededRun.h"

TEST(SeededFuzzing, ScenarioParserRefusesWithAMessageOrGivesAConsistentScenario)
{
    RunSeeded({"scenario",
               FuzzScenarioParser,
               ScenarioSeeds(GAMEPAGE_SCENARIO_DIR),
               {"scene ", "first ", "click region ", "click player * ", "-> ", "after ", "board 204 dim ",
                "number game-over-score ", "trade left ", "panel ", "region ", "anchor ", "hide page-icon", "#", "\n",
                "\r\n", "*"},
               3000});
}
