/*
 * Covers the mystery box in two scenes. In the first, the Star Pendant removes the closed box and
 * brings up the opened one, and the token mysteryboxopen leads to the second, where the map
 * becomes a clue.
 */
#include "scenes/mystery_box_scene.h"

namespace game {

MysteryBoxScene::MysteryBoxScene(Game& game)
    : SceneTemplate(game, {
                              .module = "mysteryboxscene",
                              .stageKey = "mysteryboxscene",
                              .background = "images/story/journey1/scene1/mysterybox.jpg",
                              .parent = "jscene1",
                              .place = "langScene1",
                              .tokens = {{"mysteryboxopen", "mysteryboxopenscene"}},
                              .backSound = "music/walk.mp3",
                          }) {}

// Before the box is opened the second row (the opened box) waits hidden; afterwards it is first.
bool MysteryBoxScene::hideRow(const std::vector<StageRow>&, size_t position) const {
    // Positions count from 1. Once useItem has deleted the Mystery Box row, the opened box moves
    // from 2 to 1 and is no longer hidden on later visits.
    return position == 2;
}

bool MysteryBoxScene::useItem(const std::string& item, StageObject& target) {
    if (item != "Star Pendant" || target.name != "Mystery Box") return false;
    deleteInventory(item);
    deleteRow("Mystery Box");
    // The house front has its own row for the closed box. Jscene1::hideRow hides the open box
    // while that row stands second, so both rows must go together.
    deleteRow("scene1", "Mystery Box Close");
    target.visible = false;
    showOnTop("Mystery Box Opened");
    showSuccess("Mystery Box Opened");
    sound("music/boxopen.mp3");
    return true;
}

MysteryBoxOpenScene::MysteryBoxOpenScene(Game& game)
    : SceneTemplate(game, {
                              .module = "mysteryboxopenscene",
                              .stageKey = "mysteryboxopenscene",
                              .background = "images/story/journey1/scene1/mysteryboxopen.jpg",
                              .backgroundCentred = true,
                              .parent = "jscene1",
                              .place = "langScene1",
                              .backSound = "music/walk.mp3",
                          }) {}

// The map is not carried: it becomes the diary page "My Journey Map".
bool MysteryBoxOpenScene::onLook(StageObject& target) {
    if (target.name != "Map") return false;
    // The tap goes first, so a repeated tap cannot capture the map twice.
    target.removeTap("myTapListener");
    captureClue(target, "My Journey Map", "images/adventurebook/myjourneymap.png");
    return true;
}

}  // namespace game
