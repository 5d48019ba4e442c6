/*
 * Handles one exchange: the Flashlight used on the row named Darkness lights the trunk, saves
 * progress and files the clue, while the rest of the scene is configuration for SceneTemplate.
 */
#include "scenes/hollow_tree_scene.h"

#include "engine/button.h"

namespace game {

HollowTreeScene::HollowTreeScene(Game& game)
    : SceneTemplate(game, {
                              .module = "hollowtreescene",
                              .stageKey = "hollowtreescene",
                              .background = "images/story/journey1/jungle/hollowtree.jpg",
                              .parent = "backyardscene",
                              .place = "langJungleScene",
                              .backSound = "music/walk.mp3",
                          }) {}

bool HollowTreeScene::useItem(const std::string& used, StageObject& target) {
    // The pair is checked before anything is touched, so a wrong item or target leaves inventory
    // and rows unchanged.
    if (used != "Flashlight" || target.name != "Darkness") return false;
    if (backBtnImg) backBtnImg->visible = false;
    deleteInventory(used);
    // The stored row has to go too, because clearing target.visible below hides just the object
    // now on screen.
    deleteRow("Darkness");
    gameSaveData("hollowtree");
    target.visible = false;
    sound("music/click.mp3");
    addImage("images/objects/jungle/torchon.png", 440, 239);
    // Once lit the trunk has nothing more to show, so the backyard loses its way in.
    captureClue(target, "Esoteric Symbols", "images/adventurebook/esoteric.png",
                {{"junglescene", "Hollow Tree"}});
    showSuccess("Esoteric Symbols");
    setCallVal("");
    return true;
}

}  // namespace game
