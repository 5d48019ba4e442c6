/*
 * Describes the backyard as settings for SceneTemplate, with no behaviour of its own.
 */
#include "scenes/backyard_scene.h"

namespace game {

// The names puzzlebox and hollowtree serve both as tokens and as status keys. Their pictures wait
// for different states, PuzzleCompleted for the box and Completed for the tree. The entries are
// positional, so status key, state, image, x and y must keep that order.
BackyardScene::BackyardScene(Game& game)
    : SceneTemplate(game, {
                              .module = "backyardscene",
                              .background = "images/story/journey1/jungle/jungle.jpg",
                              .parent = "storeroomscene",
                              .tokens = {{"puzzlebox", "puzzleboxscene"},
                                         {"hollowtree", "hollowtreescene"},
                                         {"darkjungle", "darkjunglescene"}},
                              .pictures = {{"puzzlebox", Progress::PuzzleCompleted,
                                            "images/objects/jungle/storedblopen.png", 120, 406},
                                           {"hollowtree", Progress::Completed,
                                            "images/objects/jungle/hollowtorch.png", 443, 382}},
                              .backSound = "music/ladder.mp3",
                              .backVolume = 0.2,
                          }) {}

}  // namespace game
