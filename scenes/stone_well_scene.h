#pragma once
#include <memory>

#include "scenes/scene_template.h"

namespace game {

// The well from above: the mended Bucket goes down on the rope, and a tap on the rope pulls it
// up again with the Roses.
class StoneWellScene final : public SceneTemplate {
public:
    explicit StoneWellScene(Game& game);

private:
    void drawOverlaysBeneath() override;
    bool useItem(const std::string& used, StageObject& target) override;
    void afterPickUp(const std::string& name) override;

    void addLongRope();
    bool bucketTap();

    std::shared_ptr<eng::Image> longRope_;
};

}  // namespace game
