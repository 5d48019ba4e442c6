#include "scenes/fridge_scene.h"

namespace game {

FridgeScene::FridgeScene(Game& game)
    : SceneTemplate(game, {
                              .module = "fridgescene",
                              .stageKey = "fridgescene",
                              .background = "images/story/journey1/kitchen/fridge.jpg",
                              .parent = "kitchenscene",
                              .place = "langKitchenScene",
                          }) {}

// Once copied into the diary the fridge has nothing left, and the kitchen no longer opens it.
bool FridgeScene::onLook(StageObject& target) {
    if (target.name != "Fridge Scene") return false;
    captureClue(target, "Magic Ball", "images/adventurebook/magicball.png", {{"kitchenscene", "Fridge"}});
    return false;
}

}  // namespace game
