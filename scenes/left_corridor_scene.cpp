#include "scenes/left_corridor_scene.h"

namespace game {

LeftCorridorScene::LeftCorridorScene(Game& game)
    : SceneTemplate(game, {
                              .module = "leftcorridorscene",
                              .background = "images/story/journey1/corridor/leftcorridor.jpg",
                              .parent = "hallscene",
                              .tokens = {{"study", "studyscene"}, {"midcorridor", "midcorridorscene"}},
                              .doorPairs = {{"Door Open", "Door Close"}},
                              // The store-room door and the solved slider box, seen from here once
                              // the lock is open.
                              .pictures = {{"midcorridorscene", Progress::Completed,
                                            "images/objects/corridor/leftcorridordooropen.png", 723, 269},
                                           {"midcorridorscene", Progress::Completed,
                                            "images/objects/corridor/leftcode.png", 758, 259}},
                              .keepsInfoPanelOnBack = true,
                          }) {}

// The study door does not open by a tap; the L-Key opens it for good.
bool LeftCorridorScene::useItem(const std::string& item, StageObject& target) {
    if (item != "L-Key" || target.name != "Door Close") return false;
    deleteInventory(item);
    deleteRow("Door Close");
    target.visible = false;
    sound("music/slidingdoor.mp3");
    showOnTop("Door Open");
    showSuccess("Study Room Door");
    setCallVal("");
    return true;
}

}  // namespace game
