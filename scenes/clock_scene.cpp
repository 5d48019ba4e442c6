#include "scenes/clock_scene.h"

namespace game {
namespace {

bool rightClock(const Game& game) {
    return game.whichClock == HallClock::Right;
}

}  // namespace

SceneSetup ClockScene::setupFor(const Game& game) {
    const bool right = rightClock(game);
    return {
        .module = "clockscene",
        .stageKey = right ? "scene3rightclock" : "scene3leftclock",
        .background =
            right ? "images/story/journey1/hall/clockright.jpg" : "images/story/journey1/hall/clockleft.jpg",
        .parent = "hallscene",
        .place = "langHallScene",
        .hotspotClosesInfoPanel = true,
    };
}

ClockScene::ClockScene(Game& game)
    : SceneTemplate(game, setupFor(game)),
      corridor_(rightClock(game) ? "rightcorridorscene" : "leftcorridorscene") {}

// Either clock face gives the clue once; then neither clock can be looked at again.
bool ClockScene::onLook(StageObject& target) {
    if (target.name != "Left Clock" && target.name != "Right Clock") return false;
    captureClue(target, "Clock Color", "images/adventurebook/clockcolor.png",
                {{"scene3leftclock", "Left Clock"},
                 {"scene3rightclock", "Right Clock"},
                 {"scene3", "Stand Clock"},
                 {"scene3leftclock", "Left Stair"},
                 {"scene3rightclock", "Right Stair"}});
    return false;
}

// The stair of the view always leads to the corridor on its own side.
std::optional<std::string> ClockScene::moduleForToken(const std::string&) const {
    return corridor_;
}

}  // namespace game
