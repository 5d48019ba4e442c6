#include "scenes/hall_scene.h"

namespace game {

HallScene::HallScene(Game& game)
    : SceneTemplate(
          game,
          {
              .module = "hallscene",
              .background = "images/story/journey1/hall/hall.jpg",
              .parent = "jscene1",
              .tokens = {{"dinningroom", "dinningscene"},
                         {"secondfloorleft", "leftcorridorscene"},
                         {"secondfloorright", "rightcorridorscene"},
                         {"table", "tablescene"},
                         {"painting", "paintingscene"},
                         {"cabin", "cabinscene"},
                         {"clockLeft", "clockscene"},
                         {"clockRight", "clockscene"}},
              .doorPairs = {{"Door Open", "Door Close"}},
              // The opened cabin and the table with its roses stand beneath the
              // see-through hotspots.
              .pictures = {{"cabinscene", Progress::Completed, "images/objects/hall/hallcabin.png", 725, 286},
                           {"tableboxscene", Progress::Completed, "images/objects/hall/halltable.png", 400,
                            266}},
              .backSound = "music/walk.mp3",
          }) {
    // No clock is being looked at until one of the stand clocks is tapped.
    game.whichClock = HallClock::None;
}

// Both stand clocks open the one clock close-up, which shows the clock named here.
bool HallScene::changeTheScene(StageObject& hotspot) {
    const std::string token = row(hotspot).scene;
    if (token == "clockLeft") game.whichClock = HallClock::Left;
    if (token == "clockRight") game.whichClock = HallClock::Right;
    return SceneTemplate::changeTheScene(hotspot);
}

}  // namespace game
