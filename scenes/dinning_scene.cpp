/*
 * Sets up a hub scene from data alone: a hotspot's token picks the next scene, and two pictures
 * depend on the almirah's saved status. No method of the template is overridden, and no parent is
 * given; the hall is reached through its own token.
 */
#include "scenes/dinning_scene.h"

namespace game {

// The torch entry names its fields, which lets it leave status and layer at their defaults and
// still set the two until-taken ones.
DinningScene::DinningScene(Game& game)
    : SceneTemplate(game, {
                              .module = "dinningscene",
                              .background = "images/story/journey1/dinning/dinning.jpg",
                              .tokens = {{"kitchen", "kitchenscene"},
                                         {"almirah", "almirahscene"},
                                         {"bontree", "bontreescene"},
                                         {"hallscene", "hallscene"}},
                              .doorPairs = {{"Door Open", "Door Close"}},
                              // The opened almirah, and the flashlight in it until it is taken. The
                              // torch box means nothing while the almirah is still locked.
                              .pictures = {{"almirahscene", Progress::Completed,
                                            "images/objects/dinning/dinningalmirah.png", 138, 324},
                                           {.statusKey = "almirahscene",
                                            .image = "images/objects/dinning/dinningtorch.png",
                                            .x = 98,
                                            .y = 337,
                                            .untilTakenBox = "dinningtorch",
                                            .untilTakenKey = "torch"}},
                          }) {}

}  // namespace game
