#pragma once
#include <array>
#include <memory>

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
    void saveData() override;
    bool onLook(StageObject& target) override;
    bool changeTheScene(StageObject& hotspot) override;
    void onLeave() override;

    void getThunder();
    void finishLight();
    void cancelThunder();

    std::array<std::shared_ptr<eng::Image>, 3> flashes_;
    eng::TimerId thunder_ = 0;
};

}  // namespace game
