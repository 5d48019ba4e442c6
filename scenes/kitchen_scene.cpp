/*
 * Describes the kitchen to SceneTemplate almost wholly as data, namely its exits and the two
 * pictures over the rows, and adds a sound when the scene is built.
 */
#include "scenes/kitchen_scene.h"

namespace game {

// The tokens translate the short scene name stored in a row into the module to open, so a row that
// says fridge leads to fridgescene. Each picture has its own untilTakenBox and untilTakenKey, so
// taking the knife leaves the bucket in view.
KitchenScene::KitchenScene(Game& game)
    : SceneTemplate(game, {
                              .module = "kitchenscene",
                              .background = "images/story/journey1/kitchen/kitchen.jpg",
                              .parent = "dinningscene",
                              .tokens = {{"counter", "counterscene"}, {"fridge", "fridgescene"}},
                              // What still lies on the counter, over the counter row; neither
                              // picture takes taps.
                              .pictures = {{.image = "images/objects/kitchen/kitchenknife.png",
                                            .x = 250,
                                            .y = 294,
                                            .layer = PictureLayer::OverRows,
                                            .untilTakenBox = "kitchenknife",
                                            .untilTakenKey = "knife"},
                                           {.image = "images/objects/kitchen/kitchenbucket.png",
                                            .x = 383,
                                            .y = 283,
                                            .layer = PictureLayer::OverRows,
                                            .untilTakenBox = "kitchenbucket",
                                            .untilTakenKey = "bucket"}},
                              .keepsInfoPanelOnBack = true,
                              .hotspotKeepsListener = true,
                          }) {}

void KitchenScene::buildPuzzle() {
    // There is no puzzle to build here; the hook serves to start the dripping.
    sound("music/waterdrops.mp3", 1.0);
}

}  // namespace game
