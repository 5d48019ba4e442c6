#pragma once
#include <array>
#include <memory>

#include "scenes/scene_template.h"
#include "scenes/symbol_pairs_rules.h"

namespace game {

// The symbols on the stone cave's far door: twelve hidden tiles, three pairs to find. The tiles
// answer only once the diary holds the symbols copied at the hollow tree; the third pair opens
// the door for good.
class AncientPuzzleScene final : public SceneTemplate {
public:
    static constexpr int kCoverMs = 1000;
    static constexpr int kOpenDoorMs = 2000;
    static constexpr float kHiddenAlpha = 0.01f;

    explicit AncientPuzzleScene(Game& game);

private:
    void drawOverRows() override;
    void getSymbols();
    void flipPiece(int k);
    void matchFound(int k, SymbolPairsRules::Outcome outcome);
    void mismatch(int k);
    void coverAgain();

    SymbolPairsRules rules_;
    std::array<std::shared_ptr<eng::Image>, SymbolPairsRules::kTiles> tiles_{};
};

}  // namespace game
