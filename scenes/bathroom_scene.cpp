/*
 * Holds two scenes: the bathroom, built from its settings alone, and the towel close-up, which
 * adds a reaction to looking. When onLook captures the clue it also names the Towel row of
 * bathroomscene, which ties the close-up to its parent room.
 */
#include "scenes/bathroom_scene.h"

namespace game {

// Both pictures depend on the status bathboxscene, but the second also carries bathroomkey and
// key, the pair BathBoxScene marks as taken; the names have to agree on both sides.
BathroomScene::BathroomScene(Game& game)
    : SceneTemplate(
          game,
          {
              .module = "bathroomscene",
              .background = "images/story/journey1/bathroom/bathroom.jpg",
              .parent = "bedroomscene",
              .tokens = {{"bedroom", "bedroomscene"}, {"bathbox", "bathboxscene"}, {"towel", "towelscene"}},
              // The opened rod lock, and its key until it is taken.
              .pictures = {{"bathboxscene", Progress::Completed,
                            "images/objects/bathroom/bathroomboxcompleted.png", 448, 254},
                           {.statusKey = "bathboxscene",
                            .image = "images/objects/bathroom/bathroomkey.png",
                            .x = 448,
                            .y = 240,
                            .untilTakenBox = "bathroomkey",
                            .untilTakenKey = "key"}},
          }) {}

TowelScene::TowelScene(Game& game)
    : SceneTemplate(game, {
                              .module = "towelscene",
                              .stageKey = "bathroomscenetowel",
                              .background = "images/story/journey1/bathroom/bathroomtowel.jpg",
                              .parent = "bathroomscene",
                              .place = "langBathroomScene",
                          }) {}

// Returns false for any target, captured or not, so the result does not tell whether a clue was
// taken.
bool TowelScene::onLook(StageObject& target) {
    if (target.name == "Towel Numbers")
        captureClue(target, "Color Codes", "images/adventurebook/colorcodes.png",
                    {{"bathroomscene", "Towel"}});
    return false;
}

}  // namespace game
