#pragma once
#include <optional>

#include "core/thunder_flash.h"
#include "scenes/scene_template.h"

namespace game {

// The house front in the storm: a hub with the number board clue, the front door, the mystery box
// and lightning every 8000 ms.
class Jscene1 final : public SceneTemplate {
public:
    explicit Jscene1(Game& game);
    ~Jscene1() override;

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    void onRowLoaded(StageObject& object) override;
    void drawOverRows() override;
    SceneStatus resumeStatus() override;
    bool onLook(StageObject& target) override;
    bool changeTheScene(StageObject& hotspot) override;
    void onLeave() override;

    std::optional<ThunderFlash> flash_;
    eng::TimerId thunder_ = 0;
};

}  // namespace game
