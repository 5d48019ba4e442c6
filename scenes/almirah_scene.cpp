/*
 * Lets one item be spent on one target and swaps the closed almirah for an open one. useItem does
 * the swap and saves the status almirahscene, which the pictures entry in the constructor also
 * names, so the open picture belongs to that saved state. afterPickUp handles the next step:
 * taking the Flashlight clears rows both here and in dinningscene.
 */
#include "scenes/almirah_scene.h"

namespace game {
namespace {

constexpr const char* kOpenAlmirah = "images/objects/dinning/almirahopen.png";

}  // namespace

AlmirahScene::AlmirahScene(Game& game)
    : SceneTemplate(game, {
                              .module = "almirahscene",
                              .stageKey = "dinningscenealmirah",
                              .background = "images/story/journey1/dinning/almirah.jpg",
                              .parent = "dinningscene",
                              .place = "langDinningScene",
                              .tokens = {{"bonsytree", "bontreescene"}},
                              .hiddenNames = {"Flashlight"},
                              .pictures = {{.statusKey = "almirahscene",
                                            .image = kOpenAlmirah,
                                            .x = 515,
                                            .y = 258,
                                            .layer = PictureLayer::OverRows,
                                            .reveals = "Flashlight"}},
                              .hotspotTakesTap = true,
                              .hotspotClosesInventory = false,
                          }) {}

// Returns false before touching anything unless both names match, so a wrong item or target leaves
// the inventory and the rows as they were.
bool AlmirahScene::useItem(const std::string& item, StageObject& target) {
    if (item != "Silver Key" || target.name != "Locked Almirah") return false;
    deleteInventory(item);
    deleteRow("Locked Almirah");
    target.visible = false;
    // Keep image and position equal to the pictures entry above, or the almirah would look
    // different on a later visit.
    addImage(kOpenAlmirah, 515, 258);
    sound("music/cabinopen.mp3");
    showOnTop("Flashlight");
    showSuccess("Dinning Room Almirah Opened");
    setCallVal("");
    gameSaveData("almirahscene");
    return true;
}

// With the flashlight taken the almirah has nothing more to offer.
void AlmirahScene::afterPickUp(const std::string& name) {
    if (name != "Flashlight") return;
    markTaken("dinningtorch", "torch");
    // The two-argument form names the stage whose row goes; the calls with one name give no stage.
    deleteRow("dinningscene", "Almirah");
    deleteRow("Locked Almirah");
    deleteRow("Window");
    deleteRow("Bonsy Tree");
}

}  // namespace game
