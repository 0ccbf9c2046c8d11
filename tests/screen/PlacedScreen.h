// Test helper: a GameScreen placed on a scene of the shipped scenario without searching, to run the
// reading pass on the scene's picture.
#pragma once

#include "tests/screen/SceneSnapshots.h"
#include "tests/screen/ScreenFixture.h"
#include "toolkit/SnapshotPicture.h"

class PlacedScreen : public AnchoredScreen {
public:
    // Paints the scene as the snapshot picture and lays the regions out at the scene's anchor.
    bool ShowScene(const Scene& scene)
    {
        LayOutAt(SceneAnchor(scene));
        return PaintSceneWindow(scene, SnapshotPicture());
    }
};

inline const Scene& ShippedScene(const char* name)
{
    static const Scene none;
    const Scene* scene = ShippedScenario().Find(name);
    return scene ? *scene : none;
}
