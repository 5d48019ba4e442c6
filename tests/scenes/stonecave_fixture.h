#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/hud.h"
#include "engine/audio.h"
#include "languages/language_pack.h"
#include "tests/scenes/scene_harness.h"

// What the tests of the stone house's puzzle, the cave, the tunnel and the boat add to the common
// harness: the names of a stage's rows.
class LateIslandHarness : public SceneHarness {
protected:
    std::vector<std::string> rows(const std::string& stageKey) {
        std::vector<std::string> names;
        for (auto& row : g().store->selectStage(stageKey)) names.push_back(row.objectName);
        return names;
    }
};
