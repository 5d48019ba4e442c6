#include "scenes/kitchen_scene.h"

namespace game {

KitchenScene::KitchenScene(Game& game)
    : SceneTemplate(game, {
                              .module = "kitchenscene",
                              .kind = SceneKind::Room,
                              .stageKey = "kitchenscene",
                              .background = "images/story/journey1/kitchen/kitchen.jpg",
                              .parent = "dinningscene",
                              .place = &LanguagePack::langKitchenScene,
                              .tokens = {{"counter", "counterscene"}, {"fridge", "fridgescene"}},
                              .keepsInfoPanelOnBack = true,
                              .hotspotKeepsListener = true,
                          }) {}

// What still lies on the counter, over the counter row; neither picture takes taps.
void KitchenScene::drawOverRows() {
    if (game.boxes.read("kitchenknife", "knife").value_or("No") == "No")
        addImage("images/objects/kitchen/kitchenknife.png", 250, 294);
    if (game.boxes.read("kitchenbucket", "bucket").value_or("No") == "No")
        addImage("images/objects/kitchen/kitchenbucket.png", 383, 283);
}

void KitchenScene::buildPuzzle() {
    sound("music/waterdrops.mp3", 1.0);
}

}  // namespace game
