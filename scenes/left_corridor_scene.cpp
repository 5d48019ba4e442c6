#include "scenes/left_corridor_scene.h"

#include "core/hud.h"

namespace game {

LeftCorridorScene::LeftCorridorScene(Game& game)
    : SceneTemplate(game, {
                              .module = "leftcorridorscene",
                              .kind = SceneKind::Room,
                              .stageKey = "leftcorridorscene",
                              .background = "images/story/journey1/corridor/leftcorridor.jpg",
                              .parent = "hallscene",
                              .place = &LanguagePack::langLeftCorridorScene,
                              .tokens = {{"study", "studyscene"}, {"midcorridor", "midcorridorscene"}},
                              .doorPairs = {{"Door Open", "Door Close"}},
                              .keepsInfoPanelOnBack = true,
                              .memoryMapName = "midcorridorscene",
                          }) {}

// The store-room door and the solved slider box, seen from here once the lock is open.
void LeftCorridorScene::drawOverlaysBeneath() {
    if (statusOf("midcorridorscene") != "completed") return;
    addImage("images/objects/corridor/leftcorridordooropen.png", 723, 269);
    addImage("images/objects/corridor/leftcode.png", 758, 259);
}

// The study door does not open by a tap; the L-Key opens it for good.
bool LeftCorridorScene::useItem(const std::string& item, StageObject& target) {
    if (item != "L-Key" || target.name != "Door Close") return false;
    if (game.hud) game.hud->deleteInventory(item);
    deleteRow("Door Close");
    target.visible = false;
    sound("music/slidingdoor.mp3");
    showOnTop("Door Open");
    showSuccess("Study Room Door");
    if (game.hud) game.hud->setCallVal("");
    return true;
}

}  // namespace game
