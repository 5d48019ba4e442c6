/*
 * Sets up the rock close-up and handles its one item use, which turns the cleaned picture into a
 * diary clue and removes the stored rows that led to it.
 */
#include "scenes/rock_jungle_scene.h"

#include "engine/button.h"

namespace game {

RockJungleScene::RockJungleScene(Game& game)
    : SceneTemplate(game, {
                              .module = "rockjunglescene",
                              .stageKey = "rockjunglescene",
                              .background = "images/story/journey1/welljungle/rock.jpg",
                              .parent = "welljunglescene",
                              .place = "langWellJungleScene",
                              .backSound = "music/walk.mp3",
                              .showsHud = true,
                          }) {}

// A false return leaves the inventory, the rows and the back button as they were.
bool RockJungleScene::useItem(const std::string& used, StageObject& target) {
    if (used != "Paint Brush" || target.name != "Dirt") return false;
    // captureClue hides the button as well, and its timer brings it back 3000 ms later.
    if (backBtnImg) backBtnImg->visible = false;
    deleteInventory(used);
    // The painting is all the rock holds: once it is copied the well jungle no longer leads here.
    captureClue(target, "Bathroom Rods", "images/adventurebook/bathroomrods.png",
                {{"welljunglescene", "Rock"}});
    showSuccess("Candle Oil Painting");
    sound("music/rub.mp3");
    return true;
}

}  // namespace game
