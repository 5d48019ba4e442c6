/*
 * Runs the store room's close-ups. Both boxes share ItemBoxScene and differ only in the ItemBox
 * record they hand to it, while the cabin view is pure configuration. Using the right item on the
 * closed box removes its row, saves the scene's status and uncovers the prize; taking the prize
 * then deletes the box's row from the store room. The status is saved under the module name, the
 * same key that the picture entry here and the store room's own pictures are set up with.
 */
#include "scenes/store_closeups.h"

namespace game {

// The base class is built before box_, so the strings are copied into the template's settings
// first and the record is moved from last. Moving it any earlier would hand the template emptied
// strings.
ItemBoxScene::ItemBoxScene(Game& game, ItemBox box)
    : SceneTemplate(game,
                    {
                        .module = box.module,
                        .stageKey = box.module,
                        .background = box.background,
                        .backgroundCentred = true,
                        .parent = "storeroomscene",
                        .place = "langStoreRoomScene",
                        .pictures = {{.statusKey = box.module,
                                      .image = box.opened,
                                      .x = box.openedX,
                                      .y = box.openedY,
                                      .layer = PictureLayer::Above,
                                      .reveals = box.prize}},
                    }),
      box_(std::move(box)) {}

// The prize waits unseen while the closed box stands before it.
bool ItemBoxScene::hideRow(const std::vector<StageRow>&, size_t position) const {
    // Goes by place alone and ignores the rows' names, so a stage whose rows are reordered would
    // hide a different object.
    return position == 2;
}

bool ItemBoxScene::useItem(const std::string& item, StageObject& target) {
    // Both names must fit before anything changes: in the Double Box only the Golden Cube used on
    // the Cube System gets past this line, and a wrong pair leaves inventory, rows and status as
    // they were.
    if (item != box_.key || target.name != box_.lock) return false;
    deleteInventory(item);
    deleteRow(box_.lock);
    gameSaveData(box_.module);
    target.visible = false;
    sound("music/boxopen.mp3");
    addImage(box_.opened, box_.openedX, box_.openedY);
    if (box_.completeSound) sound("music/complete.mp3");
    // Comes after the opened picture is added, which would otherwise cover the prize.
    showOnTop(box_.prize);
    showSuccess(box_.success);
    setCallVal("");
    return true;
}

void ItemBoxScene::afterPickUp(const std::string& name) {
    // Picking up the Hammer, for example, deletes the row Right Box from the store room's stage.
    // Until the prize is taken that row stays, so a player who opens the box and leaves can still
    // come back for it.
    if (name == box_.prize) deleteRow("storeroomscene", box_.accessRow);
}

DoubleBoxScene::DoubleBoxScene(Game& game)
    : ItemBoxScene(game, {
                             .module = "doubleboxscene",
                             .background = "images/story/journey1/store/doublebox.jpg",
                             .lock = "Cube System",
                             .key = "Golden Cube",
                             .prize = "Paint Brush",
                             .opened = "images/objects/store/doubleboxopened.png",
                             .openedX = eng::kContentWidth / 2,
                             .openedY = eng::kContentHeight / 2,
                             .completeSound = true,
                             .success = "Store Room Dice Box",
                             .accessRow = "Double Box",
                         }) {}

RightBoxScene::RightBoxScene(Game& game)
    : ItemBoxScene(game, {
                             .module = "rightboxscene",
                             .background = "images/story/journey1/store/rightbox.jpg",
                             .lock = "Rusty Box",
                             .key = "Rusty Key",
                             .prize = "Hammer",
                             .opened = "images/objects/store/rightboxopened.png",
                             .openedX = 375,
                             .openedY = 243,
                             .completeSound = false,
                             .success = "Store Room Rusty Box",
                             .accessRow = "Right Box",
                         }) {}

// The jungle token leads on to backyardscene, while the parent is the store room, as it is for the
// boxes.
CabinStoreScene::CabinStoreScene(Game& game)
    : SceneTemplate(game, {
                              .module = "cabinstorescene",
                              .stageKey = "cabinstorescene",
                              .background = "images/story/journey1/store/storecabin.jpg",
                              .parent = "storeroomscene",
                              .place = "langStoreRoomScene",
                              .tokens = {{"jungle", "backyardscene"}},
                              .hotspotVolume = 0.2,
                          }) {}

}  // namespace game
