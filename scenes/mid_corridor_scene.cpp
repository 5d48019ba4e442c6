#include "scenes/mid_corridor_scene.h"

namespace game {

MidCorridorScene::MidCorridorScene(Game& game)
    : SceneTemplate(game, {
                              .module = "midcorridorscene",
                              .kind = SceneKind::Room,
                              .stageKey = "midcorridorscene",
                              .background = "images/story/journey1/corridor/midcorridor.jpg",
                              .backgroundCentred = true,
                              .place = &LanguagePack::langMidCorridorScene,
                              .tokens = {{"leftcorridorscene", "leftcorridorscene"},
                                         {"rightcorridorscene", "rightcorridorscene"},
                                         {"doorzoom", "codeboxcorridorscene"}},
                          }) {}

// The solved lock took the closed door and the code box away; the open door is the way on.
void MidCorridorScene::drawOverlaysBeneath() {
    if (statusOf("midcorridorscene") != "completed") return;
    addWayOut("images/objects/corridor/midcorridoropen.png", 421, 191, "storeroomscene",
              "music/footstep.mp3");
    addImage("images/objects/corridor/codesolve.png", 472, 192);
}

}  // namespace game
