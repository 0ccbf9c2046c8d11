// What a click on the test game page falls on: a region's rectangle, a street card of the trade
// dialog, a highlighted street on a dimmed board, or a player click point.
#pragma once

#include <vector>

#include "framework/PixelGeometry.h"
#include "tests/gamepage/Scenario.h"

// How far from a player click point a click still chooses that player; the engine's clicks land
// within 3 pixels of the point.
inline constexpr int PlayerPointReach = 4;

// Everything under the page point, most specific first: the scene's shown regions (by index),
// board marks, street cards, player points, then the rectangles of regions the scene does not show.
std::vector<ClickTarget> ClickTargetsAt(const Scene& scene, PixelPoint page);
// Whether the scene shows the target: a region only when the scene has it; the other kinds are
// only ever found where the scene shows them.
bool SceneShowsTarget(const Scene& scene, const ClickTarget& target);
