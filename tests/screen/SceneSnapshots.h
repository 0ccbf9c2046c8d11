// Test helper: the scenes of the shipped scenario (tests/gamepage/scenarios/whole-game.txt) as the
// reading pass sees them, without a screen: each scene painted by the test game page's own layout
// and painter into a picture of the whole game window, with what the pass must read from it.
//
// The window picture is SceneWindowWidth x SceneWindowHeight; the page lies at ScenePageOrigin in
// it, as a browser's frame and bar put it, so the anchor in window coordinates is the scene's
// page anchor plus ScenePageOrigin. Template pictures come from the art files (InstallArtTemplates).
#pragma once

#include <string>
#include <vector>

#include "framework/CString.h"
#include "framework/PixelGeometry.h"
#include "game/StreetTables.h"
#include "tests/gamepage/Scenario.h"
#include "toolkit/ImageBuffer.h"

inline constexpr PixelPoint ScenePageOrigin{8, 72};
inline constexpr int SceneWindowWidth = 864;
inline constexpr int SceneWindowHeight = 680;

// The shipped scenario, read once; every scene of it lays out (the test fails otherwise).
const Scenario& ShippedScenario();

// Paints the scene into `window` (24 bits, SceneWindowWidth x SceneWindowHeight; outside the page
// the browser's grey). False when a picture is missing or the scene does not lay out.
bool PaintSceneWindow(const Scene& scene, CxImage& window);

// The scene's anchor in window coordinates.
PixelPoint SceneAnchor(const Scene& scene);

// The 60-character state string the pass must read from the scene: 'X' for each region the
// scene shows, region 17 hidden by 36, and region 20 whenever the scene is located by an anchor
// mark (its test takes a confirmed anchor mark as the play-again button's second look).
CString ExpectedSceneState(const Scene& scene);

// The number the scene shows in a place, 0 when it shows none there.
int SceneNumberValue(const Scene& scene, NumberPlace place);

// The board marks of a board-selection scene, in the order the scan finds them: the across bars
// (top and bottom rows) by rows from the top and left to right, then the down bars likewise.
BoardMarkList ExpectedBoardMarks(const Scene& scene);

// The owner each street's panel cell gives (later rows win), 0 for none; firstGroup off clears
// streets 0 and 1.
std::vector<int> ExpectedPanelOwners(const Scene& scene, bool firstGroup);
