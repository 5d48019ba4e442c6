/*
 * Consists of settings alone: no hook is overridden, and SceneTemplate does the work.
 */
#include "scenes/mid_corridor_scene.h"

namespace game {

// Both pictures depend on the status stored under midcorridorscene. LeftCorridorScene uses the
// same key for its own view of the open door, so a change of key must reach both scenes. Only the
// open door has a leadsTo; the solved box has no target. Among the tokens, doorzoom is the one
// that differs from the name of its scene.
MidCorridorScene::MidCorridorScene(Game& game)
    : SceneTemplate(game, {
                              .module = "midcorridorscene",
                              .background = "images/story/journey1/corridor/midcorridor.jpg",
                              .backgroundCentred = true,
                              .tokens = {{"leftcorridorscene", "leftcorridorscene"},
                                         {"rightcorridorscene", "rightcorridorscene"},
                                         {"doorzoom", "codeboxcorridorscene"}},
                              // The solved lock took the closed door and the code box away; the
                              // open door is the way on.
                              .pictures = {{.statusKey = "midcorridorscene",
                                            .image = "images/objects/corridor/midcorridoropen.png",
                                            .x = 421,
                                            .y = 191,
                                            .leadsTo = "storeroomscene",
                                            .leadingSound = "music/footstep.mp3"},
                                           {"midcorridorscene", Progress::Completed,
                                            "images/objects/corridor/codesolve.png", 472, 192}},
                          }) {}

}  // namespace game
