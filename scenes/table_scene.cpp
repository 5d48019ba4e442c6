/*
 * Plays out the hall table: roses put in the vase open the jewel box and bring out the gemstone.
 * useItem changes the rows, shows the result at once and saves the status tableboxscene, from
 * which drawOverlaysAbove rebuilds the same picture on later visits. Taking the gemstone then
 * closes off the table and the painting.
 */
#include "scenes/table_scene.h"

#include "engine/easing.h"
#include "engine/tweens.h"

namespace game {
namespace {

constexpr const char* kOpenBox = "images/objects/hall/jewelboxopen.png";
constexpr const char* kRoses = "images/objects/hall/tableroses.png";

}  // namespace

TableScene::TableScene(Game& game)
    : SceneTemplate(game, {
                              .module = "tablescene",
                              .stageKey = "scene3table",
                              .background = "images/story/journey1/hall/table.jpg",
                              .parent = "hallscene",
                              .place = "langHallScene",
                              .hiddenNames = {"Red Gemstone"},
                          }) {}

// Once opened, the vase and the box rows are gone: whatever row is left first is the gemstone.
void TableScene::drawOverlaysAbove() {
    if (statusOf("tableboxscene") != Progress::Completed) return;
    addImage(kOpenBox, 170, 314);
    // The list is empty once the gemstone has been taken, and front() on an empty list is
    // undefined.
    if (!items().empty()) {
        StageObject& first = *items().front();
        first.visible = true;
        first.toFront();
    }
    addImage(kRoses, 387, 216);
    setCallVal("");
}

bool TableScene::useItem(const std::string& item, StageObject& target) {
    if (item != "Roses" || target.name != "Vase") return false;
    deleteInventory(item);
    deleteRow("Vase");
    deleteRow("Ancient Box");
    hideItem("Vase");
    hideItem("Ancient Box");
    sound("music/boxopen.mp3");
    auto roses = addImage(kRoses, 387, 216);
    // Starts unseen, so that the tween has a fade from 0 to 1 to show.
    roses->alpha = 0;
    game.tweens().to(roses, {{eng::Prop::Alpha, 1}}, {.time = 1300, .ease = eng::Ease::InOutExpo});
    sound("music/complete.mp3");
    addImage(kOpenBox, 170, 314);
    // Follows the open box's picture, which would otherwise lie over the gemstone.
    showOnTop("Red Gemstone");
    showSuccess("Ancient Box Unlocked");
    setCallVal("");
    // This key is not the module name; it has to stay the one drawOverlaysAbove asks for.
    gameSaveData("tableboxscene");
    return true;
}

// With the gemstone gone the table has nothing left, and neither has the painting.
void TableScene::afterPickUp(const std::string& name) {
    if (name != "Red Gemstone") return;
    deleteRow("scene3", "Table");
    deleteRow("Vase");
    deleteRow("Ancient Box");
    deleteRow("scene3", "Painting");
    deleteRow("scene3painting", "Painting Scene");
}

}  // namespace game
