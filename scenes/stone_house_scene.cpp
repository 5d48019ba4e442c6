#include "scenes/stone_house_scene.h"

namespace game {

StoneHouseScene::StoneHouseScene(Game& game)
    : SceneTemplate(game, {
                              .module = "stonehousescene",
                              .background = "images/story/journey1/stonehouse/stonehouse.jpg",
                              .parent = "welljunglescene",
                              .tokens = {{"maze", "onewordscene"}, {"stonecave", "stonecavescene"}},
                              .backSound = "music/walk.mp3",
                              .keepsInfoPanelOnBack = true,
                              .hotspotSound = "music/walk.mp3",
                          }) {}

// The open door (first) lies hidden under the closed one while that stands second.
bool StoneHouseScene::hideRow(const std::vector<StageRow>& rows, size_t position) const {
    return position == 1 && rows.size() >= 2 && rows[1].name == "Close Door";
}

// The open door lies above every row but the last one stored.
void StoneHouseScene::drawOverRows() {
    const auto& rows = items();
    if (rows.size() < 2 || rows.front()->name != "Open Door") return;
    rows.front()->toFront();
    rows.back()->toFront();
}

}  // namespace game
