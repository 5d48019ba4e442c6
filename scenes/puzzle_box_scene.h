#pragma once
#include <memory>
#include <vector>

#include "scenes/scene_template.h"
#include "scenes/tile_rotation_rules.h"

namespace game {

// The jungle box. Closed: twelve lid tiles to turn upright, from the stored start turns, afresh on
// every visit. Opened: the planks over the Blue Gemstone and the L-Key.
class PuzzleBoxScene final : public SceneTemplate {
public:
    explicit PuzzleBoxScene(Game& game);

private:
    void drawOverRows() override;
    bool useItem(const std::string& used, StageObject& target) override;
    void afterPickUp(const std::string& name) override;

    void getPuzzle();
    void setPositionPuzzle();
    bool rotatePuzzle(int tile);
    void solvedPuzzle();

    bool open_;
    TileRotationRules rules_;
    std::vector<std::shared_ptr<eng::Image>> tiles_;
    int pickUps_ = 0;
};

}  // namespace game
