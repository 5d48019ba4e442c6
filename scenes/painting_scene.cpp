/*
 * Supplies only setup values; the template does the drawing and tap handling, and the back button
 * it adds leads to "hallscene".
 */
#include "scenes/painting_scene.h"

namespace game {

PaintingScene::PaintingScene(Game& game)
    : SceneTemplate(game, {
                              .module = "paintingscene",
                              .stageKey = "scene3painting",
                              .background = "images/story/journey1/hall/painting.jpg",
                              .parent = "hallscene",
                              .place = "langHallScene",
                          }) {}

}  // namespace game
