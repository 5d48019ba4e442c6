/*
 * Sets up the well jungle by configuration alone, with three ways on and a picture that depends on
 * another scene's progress.
 */
#include "scenes/well_jungle_scene.h"

namespace game {

// The rope's picture waits for the status Completed of stonewellscene, so that scene decides when
// it appears here. Renaming that key there would leave the rope out.
WellJungleScene::WellJungleScene(Game& game)
    : SceneTemplate(game, {
                              .module = "welljunglescene",
                              .background = "images/story/journey1/welljungle/welljungle.jpg",
                              .parent = "darkjunglescene",
                              .tokens = {{"junglewell", "stonewellscene"},
                                         {"rock", "rockjunglescene"},
                                         {"stonehouse", "stonehousescene"}},
                              .pictures = {{"stonewellscene", Progress::Completed,
                                            "images/objects/welljungle/rope.png", 54, 319}},
                              .backSound = "music/walk.mp3",
                              .backVolume = 0.2,
                          }) {}

}  // namespace game
