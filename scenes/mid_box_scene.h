#pragma once
#include <array>
#include <memory>

#include "scenes/animal_dial_rules.h"
#include "scenes/scene_template.h"

namespace game {

// The store room's Mid Box: three animal dials; the sequence of the fridge's clue opens it and
// shows the Flower Base.
class MidBoxScene final : public SceneTemplate {
public:
    explicit MidBoxScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    void buildPuzzle() override;
    void afterPickUp(const std::string& name) override;

    void showOpened();
    void getCircles();
    std::shared_ptr<eng::Image> dialPicture(int dial, int animal, float x);
    bool turnDial(int dial);
    void openBox();

    AnimalDialRules dials_;
    std::array<std::shared_ptr<eng::Image>, AnimalDialRules::kDials> rings_;
    std::array<std::shared_ptr<eng::Image>, AnimalDialRules::kDials> pictures_;
};

}  // namespace game
