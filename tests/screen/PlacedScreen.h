// Test helper: a GameScreen placed on an anchor without searching, to run the reading pass on a
// snapshot picture that the test painted.
#pragma once

#include "screen/GameScreen.h"
#include "tests/screen/SceneSnapshots.h"
#include "toolkit/SnapshotPicture.h"

class PlacedScreen : public GameScreen {
public:
    void Place(PixelPoint anchor)
    {
        m_anchorX = anchor.x;
        m_anchorY = anchor.y;
        LayoutRegions();
    }
    // Paints the scene as the snapshot picture and places the anchor on the scene's.
    bool ShowScene(const Scene& scene)
    {
        Place(SceneAnchor(scene));
        return PaintSceneWindow(scene, SnapshotPicture());
    }
};

inline const Scene& ShippedScene(const char* name)
{
    static const Scene none;
    const Scene* scene = ShippedScenario().Find(name);
    return scene ? *scene : none;
}
