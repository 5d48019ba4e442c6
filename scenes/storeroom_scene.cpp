#include "scenes/storeroom_scene.h"

namespace game {
namespace {

struct WallBoxLook {
    const char* status;  // the newest "wallboxscene" word; nullptr: any other word
    const char* image;
    float x, y;
};

// Exactly one of these is drawn: no word yet, the string cut, the red button, the green button.
const WallBoxLook kWallBoxLooks[] = {
    {"", "images/objects/store/storeplankclose.png", 528, 186},
    {"PlankOpen", "images/objects/store/storeplankopen.png", 528, 190},
    {"completedR", "images/objects/store/storecabinopenr.png", 533, 200},
    {nullptr, "images/objects/store/storecabinopeng.png", 533, 200},
};

constexpr int kCabinTextMs = 800;

}  // namespace

StoreRoomScene::StoreRoomScene(Game& game)
    : SceneTemplate(game, {
                              .module = "storeroomscene",
                              .kind = SceneKind::Room,
                              .stageKey = "storeroomscene",
                              .background = "images/story/journey1/store/store.jpg",
                              .parent = "midcorridorscene",
                              .place = &LanguagePack::langStoreRoomScene,
                              .tokens = {{"doublebox", "doubleboxscene"},
                                         {"midbox", "midboxscene"},
                                         {"rightbox", "rightboxscene"},
                                         {"wallbox", "wallboxscene"}},
                          }) {}

void StoreRoomScene::drawOverlaysBeneath() {
    if (statusOf("doubleboxscene") == "completed")
        addImage("images/objects/store/storedblopen.png", 203, 242);
    if (statusOf("midboxscene") == "completed") addImage("images/objects/store/storemidopen.png", 444, 321);
    if (statusOf("rightboxscene") == "completed")
        addImage("images/objects/store/storerightopen.png", 778, 338);
    const std::string wall = statusOf("wallboxscene");
    for (const WallBoxLook& look : kWallBoxLooks) {
        if (look.status && wall != look.status) continue;
        addImage(look.image, look.x, look.y);
        break;
    }
    if (statusOf("longcabinscene") == "completed")
        addWayOut("images/objects/store/longcabinopen.png", 311, 236, "cabinstorescene", "");
}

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
