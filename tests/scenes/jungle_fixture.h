#pragma once
#include <string>

#include "core/hud.h"
#include "engine/audio.h"
#include "languages/language_pack.h"
#include "tests/scenes/scene_harness.h"

// What the island's scene tests add to the common harness: where an object lies in its scene.
class IslandHarness : public SceneHarness {
protected:
    // Position of a child in the current scene's group, bottom first; -1 when absent.
    int depthOf(const std::shared_ptr<eng::DisplayObject>& object) {
        auto& children = e().scenes.current()->view().children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i] == object) return int(i);
        return -1;
    }
};
