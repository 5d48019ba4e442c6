/*
 * Builds three close-ups that lead back to bedroomscene. The mirror and the drawer work together:
 * using the Flower Base saves the status bedmirrorscene and deletes the Drawer row of
 * bedroomdrawerscene. BedDrawerScene depends on both, on the status for its open picture and on
 * the rows in hideRow. The painting adds no behaviour of its own.
 */
#include "scenes/bedroom_closeups.h"

#include "engine/button.h"
#include "engine/easing.h"
#include "engine/tweens.h"

namespace game {
namespace {

constexpr const char* kMirrorStatus = "bedmirrorscene";
// Both delays run from the same tap, so the drawer opens a second before the return; keep this one
// the shorter.
constexpr int kDrawerOpensMs = 2000;
constexpr int kReturnMs = 3000;

}  // namespace

BedMirrorScene::BedMirrorScene(Game& game)
    : SceneTemplate(game, {
                              .module = "bedmirrorscene",
                              .stageKey = "bedroommirrorscene",
                              .background = "images/story/journey1/bedroom/mirror.jpg",
                              .parent = "bedroomscene",
                              .place = "langBedroomScene",
                          }) {}

// Everything the Flower Base changes is recorded at the use; what follows is only seen and heard.
bool BedMirrorScene::useItem(const std::string& item, StageObject& target) {
    if (item != "Flower Base" || target.name != "Flower Impression") return false;
    // The line is looked up from the target before its row is deleted below.
    showLine(lineOf(target));
    deleteInventory(item);
    deleteRow("Flower Impression");
    deleteRow("bedroomscene", "Mirror Table");
    deleteRow("bedroomdrawerscene", "Drawer");
    target.visible = false;
    auto base = addImage("images/objects/bedroom/flowerbasescene.png", 445, 310);
    base->alpha = 0;
    sound("music/complete.mp3");
    gameSaveData(kMirrorStatus);
    // With the button hidden, the player waits for the timed return below.
    if (backBtnImg) backBtnImg->visible = false;
    game.tweens().to(base, {{eng::Prop::Alpha, 1}}, {.time = 1000, .ease = eng::Ease::InOutExpo});
    // drawerOpens runs whether or not the player stays, whereas the return is tied to this visit,
    // so it cannot pull the player out of another scene.
    later(kDrawerOpensMs, [this] { drawerOpens(); });
    laterWhileHere(kReturnMs, [this] { backBtnFunc(); });
    return true;
}

// The sound and the text come even when the player has left; the picture only while here.
void BedMirrorScene::drawerOpens() {
    if (stillHere()) addImage("images/objects/bedroom/mirrordrawer.png", 430, 204);
    sound("music/draweropen.mp3");
    showSuccess("Bed Drawer Opened");
    if (stillHere()) setCallVal("");
}

BedDrawerScene::BedDrawerScene(Game& game)
    : SceneTemplate(game, {
                              .module = "beddrawerscene",
                              .stageKey = "bedroomdrawerscene",
                              .background = "images/story/journey1/bedroom/drawer.jpg",
                              .parent = "bedroomscene",
                              .place = "langBedroomScene",
                              .pictures = {{kMirrorStatus, Progress::Completed,
                                            "images/objects/bedroom/draweropen.png", 350, 350}},
                          }) {}

// The cube waits unseen behind the locked drawer while that row stands before it.
bool BedDrawerScene::hideRow(const std::vector<StageRow>& rows, size_t position) const {
    // Positions count from 1, so position 2 is rows[1], and testing it first means that element is
    // there to read. With Drawer first and Golden Cube second the cube is hidden; once Drawer is
    // deleted the cube moves up to position 1 and shows.
    return position == 2 && rows[1].name == "Golden Cube";
}

// Until the cube is taken the bedroom keeps its Drawer row, so the player can come back for it.
void BedDrawerScene::afterPickUp(const std::string& name) {
    if (name == "Golden Cube") deleteRow("bedroomscene", "Drawer");
}

BedPaintingScene::BedPaintingScene(Game& game)
    : SceneTemplate(game, {
                              .module = "bedpaintingscene",
                              .stageKey = "bedpaintingscene",
                              .background = "images/story/journey1/bedroom/painting.jpg",
                              .parent = "bedroomscene",
                              .place = "langBedroomScene",
                          }) {}

}  // namespace game
