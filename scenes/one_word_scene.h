#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "scenes/one_word_rules.h"
#include "scenes/scene_template.h"

namespace game {

// The word puzzle behind the stone maze: four pictures, a row of answer slots and twelve letter
// tiles per round. Each solved round is stored; the fifth opens the stone house for good.
class OneWordScene final : public SceneTemplate {
public:
    static constexpr int kNextRoundMs = 1000;

    explicit OneWordScene(Game& game);

private:
    void drawOverlaysBeneath() override;
    void buildPuzzle() override;

    void getPictures();
    void getSlots();
    void getTiles();
    bool zoomPiece(eng::Image& picture);
    void tapTile(int k);
    void moveTile(int k, eng::Point centre);
    void wordSolved();
    void wrongWord();
    void openStoneHouse();
    void restartLevel();

    std::shared_ptr<eng::Group> puzzle_;
    std::optional<OneWordRules> rules_;
    std::vector<std::shared_ptr<eng::Rect>> slots_;
    std::array<std::shared_ptr<eng::Rect>, OneWordRules::kTiles> tiles_{};
    std::array<std::shared_ptr<eng::Text>, OneWordRules::kTiles> letters_{};
    std::array<eng::Point, OneWordRules::kTiles> homes_{};
    eng::Image* zoomed_ = nullptr;
    eng::Point zoomHome_{};
};

}  // namespace game
