#include "scenes/storeroom_scene.h"

namespace game {
namespace {

constexpr int kCabinTextMs = 800;

}  // namespace

StoreRoomScene::StoreRoomScene(Game& game)
    : SceneTemplate(
          game,
          {
              .module = "storeroomscene",
              .background = "images/story/journey1/store/store.jpg",
              .parent = "midcorridorscene",
              .tokens = {{"doublebox", "doubleboxscene"},
                         {"midbox", "midboxscene"},
                         {"rightbox", "rightboxscene"},
                         {"wallbox", "wallboxscene"}},
              // The opened boxes; the wall box as no word yet, the string cut, the red
              // button or the green button left it; and the long cabin once open.
              .pictures =
                  {{"doubleboxscene", Progress::Completed, "images/objects/store/storedblopen.png", 203, 242},
                   {"midboxscene", Progress::Completed, "images/objects/store/storemidopen.png", 444, 321},
                   {"rightboxscene", Progress::Completed, "images/objects/store/storerightopen.png", 778,
                    338},
                   {"wallboxscene", Progress::None, "images/objects/store/storeplankclose.png", 528, 186},
                   {"wallboxscene", Progress::PlankOpen, "images/objects/store/storeplankopen.png", 528, 190},
                   {"wallboxscene", Progress::CompletedR, "images/objects/store/storecabinopenr.png", 533,
                    200},
                   {"wallboxscene", Progress::CompletedG, "images/objects/store/storecabinopeng.png", 533,
                    200},
                   {.statusKey = "longcabinscene",
                    .image = "images/objects/store/longcabinopen.png",
                    .x = 311,
                    .y = 236,
                    .leadsTo = "cabinstorescene"}},
          }) {}

// The Power Box leads nowhere: its first tap in a visit only sounds, and the tap goes on to the
// Wall Box beneath it while that is still there.
void StoreRoomScene::onUnmappedToken(const std::string& token, StageObject& hotspot) {
    if (token == "powerbox") hotspot.removeTap("changeTheScene");
}

// Entering right after the cabin button was pressed tells the player where the cabin leads.
void StoreRoomScene::saveData() {
    SceneTemplate::saveData();
    if (!game.cabinOpen) return;
    game.cabinOpen = false;
    later(kCabinTextMs, [this] { showSuccess("Store Room Long Cabin"); });
}

}  // namespace game
