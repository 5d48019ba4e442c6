#pragma once
#include <string>

#include "scenes/scene_template.h"

namespace game {

// One of the hall's two stand clocks seen close, the one the hall named in `whichClock`. The clock
// face holds the colour clue; the stair beside it leads up to that side's corridor.
class ClockScene final : public SceneTemplate {
public:
    explicit ClockScene(Game& game);

private:
    static SceneSetup setupFor(const Game& game);
    bool onLook(StageObject& target) override;
    std::optional<std::string> moduleForToken(const std::string& token) const override;

    std::string corridor_;
};

}  // namespace game
