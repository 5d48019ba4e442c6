#pragma once
#include <memory>
#include <string>

#include "scenes/scene_template.h"

namespace game {

// The stone man close: the Red and the Blue Gemstone go into its eyes in either order; with both
// in, the mouth opens on the Fuse.
class StoneManScene final : public SceneTemplate {
public:
    explicit StoneManScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    void drawOverRows() override;
    bool myTapListener(StageObject& target) override;
    void afterPickUp(const std::string& name) override;

    void setGem(const std::string& gem);
    void drawState();

    Progress state_ = Progress::None;
    std::shared_ptr<eng::Image> stateImage_;
};

}  // namespace game
