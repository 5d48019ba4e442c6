/*
 * Describes the corridor purely as values: two hotspot tokens with the modules they lead to, one
 * door pair and one picture that depends on another scene's progress.
 */
#include "scenes/right_corridor_scene.h"

namespace game {

// While a "Door Close" row is stored, "Door Open" starts hidden; removing the closed row makes the
// open one visible at once.
RightCorridorScene::RightCorridorScene(Game& game)
    : SceneTemplate(game, {
                              .module = "rightcorridorscene",
                              .background = "images/story/journey1/corridor/rightcorridor.jpg",
                              .parent = "hallscene",
                              .tokens = {{"bedroom", "bedroomscene"}, {"midcorridor", "midcorridorscene"}},
                              .doorPairs = {{"Door Open", "Door Close"}},
                              // The store-room door, seen open from here once the slider lock is solved.
                              .pictures = {{"midcorridorscene", Progress::Completed,
                                            "images/objects/corridor/rightcorridordooropen.png", 113, 277}},
                              .keepsInfoPanelOnBack = true,
                          }) {}

}  // namespace game
