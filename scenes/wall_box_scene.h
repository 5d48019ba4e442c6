#pragma once
#include <array>
#include <memory>
#include <optional>

#include "scenes/colour_code_rules.h"
#include "scenes/scene_template.h"

namespace game {

// The store room's Wall Box: a panel tied with string that the Sharp Knife cuts, a code panel of
// three digits that the towel's colour code opens, and the cabin button that opens the long cabin.
class WallBoxScene final : public SceneTemplate {
public:
    explicit WallBoxScene(Game& game);

private:
    void drawOverlaysAbove() override;
    bool useItem(const std::string& item, StageObject& target) override;

    void colorCodePanel();
    bool incrementValue(int index);
    void removeColorPanel();
    void addCabinButton();
    void pressCabinButton();
    void saveDigits() const;

    std::optional<ColourCodeRules> code_;
    std::shared_ptr<eng::Group> panel_;
    std::array<std::shared_ptr<eng::Text>, 3> digitTexts_;
    std::array<std::shared_ptr<eng::Rect>, 3> tapAreas_;
    std::shared_ptr<eng::Button> cabinButton_;
};

}  // namespace game
