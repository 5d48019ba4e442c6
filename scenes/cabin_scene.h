#pragma once
#include <array>
#include <memory>

#include "scenes/cabin_pattern_rules.h"
#include "scenes/scene_template.h"

namespace game {

// The hall cabin, shut by a pattern of six toggle buttons. With "Cabin Code" in the diary the
// code box opens the buttons, whose states the box "cabinscene" keeps between visits; the right
// pattern opens the cabin on the Owl Statue.
class CabinScene final : public SceneTemplate {
public:
    explicit CabinScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    void drawOverlaysAbove() override;
    void onUnmappedToken(const std::string& token, StageObject& hotspot) override;
    void afterPickUp(const std::string& name) override;

    void readPattern();
    void savePattern() const;
    void openPanel(StageObject& codeBox);
    void buttonReleased(int n);
    void markPressed(int n);
    void openCabin();

    CabinPatternRules pattern_;
    std::shared_ptr<eng::Group> panel_;
    std::array<std::shared_ptr<eng::Button>, CabinPatternRules::kButtons> buttons_;
    std::array<std::shared_ptr<eng::Image>, CabinPatternRules::kButtons> marks_;
};

}  // namespace game
