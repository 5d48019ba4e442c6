#include "scenes/stone_well_scene.h"

namespace game {
namespace {

constexpr const char* kStatusKey = "stonewellscene";
constexpr float kBucketX = 369, kBucketY = 239;

}  // namespace

StoneWellScene::StoneWellScene(Game& game)
    : SceneTemplate(game, {
                              .module = "stonewellscene",
                              .stageKey = "stonewellscene",
                              .background = "images/story/journey1/welljungle/well.jpg",
                              .parent = "welljunglescene",
                              .place = "langWellJungleScene",
                              .hiddenNames = {"Roses"},
                              .backSound = "music/walk.mp3",
                          }) {}

// A bucket lowered on an earlier visit hangs there again, waiting to be pulled up.
void StoneWellScene::drawOverlaysBeneath() {
    if (statusOf(kStatusKey) == Progress::Completed) addLongRope();
}

void StoneWellScene::addLongRope() {
    longRope_ = addImage("images/objects/welljungle/longropebucket.png", kBucketX, kBucketY);
    longRope_->addTap("bucketTap", [this](const eng::TapEvent&) { return bucketTap(); });
}

bool StoneWellScene::bucketTap() {
    longRope_->removeSelf();
    sound("music/ropesound.mp3");
    addImage("images/objects/welljungle/shortropebucket.png", kBucketX, kBucketY);
    showOnTop("Roses");
    return true;
}

bool StoneWellScene::useItem(const std::string& used, StageObject& target) {
    if (used != "Bucket" || target.name != "Well") return false;
    deleteInventory(used);
    closeInventory();
    deleteRow("Well");
    target.visible = false;
    addLongRope();
    gameSaveData(kStatusKey);
    sound("music/animal3.mp3");
    showSuccess("Bucket Into The Well");
    return true;
}

// With the Roses up the well has nothing more, and the well jungle no longer leads to it.
void StoneWellScene::afterPickUp(const std::string& name) {
    if (name == "Roses") deleteRow("welljunglescene", "Well");
}

}  // namespace game
