#include "scenes/bontree_scene.h"

namespace game {

BontreeScene::BontreeScene(Game& game)
    : SceneTemplate(game, {
                              .module = "bontreescene",
                              .stageKey = "dinningscenebonsy",
                              .background = "images/story/journey1/dinning/bontree.jpg",
                              .parent = "dinningscene",
                              .place = "langDinningScene",
                          }) {}

// With the key taken neither the dining room nor the almirah leads to the tree again.
void BontreeScene::afterPickUp(const std::string& name) {
    if (name != "Rusty Key") return;
    deleteRow("dinningscene", "Bonsy Tree");
    deleteRow("dinningscenealmirah", "Bonsy Tree");
    deleteRow("Bonsy Tree");
}

}  // namespace game
