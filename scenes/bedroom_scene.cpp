/*
 * Describes the bedroom purely as settings for SceneTemplate: the scenes it leads to, a door pair
 * and one picture that depends on saved progress.
 */
#include "scenes/bedroom_scene.h"

namespace game {

// The picture's status bedmirrorscene is saved by BedMirrorScene as soon as the Flower Base is
// used, before its timed return, so the open drawer can already show when the player arrives back
// here.
BedroomScene::BedroomScene(Game& game)
    : SceneTemplate(game, {
                              .module = "bedroomscene",
                              .background = "images/story/journey1/bedroom/bedroom.jpg",
                              .parent = "rightcorridorscene",
                              .tokens = {{"bathroom", "bathroomscene"},
                                         {"mirror", "bedmirrorscene"},
                                         {"drawer", "beddrawerscene"},
                                         {"painting", "bedpaintingscene"}},
                              .doorPairs = {{"Door Open", "Door Close"}},
                              .pictures = {{"bedmirrorscene", Progress::Completed,
                                            "images/objects/bedroom/opendrawer.png", 249, 326}},
                          }) {}

}  // namespace game
