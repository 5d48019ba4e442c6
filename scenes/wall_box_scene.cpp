/*
 * Leads the wall box through its states: cutting the string shows the digit panel, the right code
 * opens the cabinet, and its button opens the long cabin. Each step saves its status at once, and
 * drawOverlaysAbove picks the matching overlay from that status on the next visit. ColourCodeRules
 * decides what a tap does, while this scene keeps the texts, the tap areas and the stored digits
 * in step with it. The last step also leaves word for the store room through game.cabinOpen.
 */
#include "scenes/wall_box_scene.h"

#include "core/box_catalogue.h"
#include "engine/display_factory.h"

namespace game {
namespace {

constexpr const char* kStatus = "wallboxscene";
constexpr const char* kBox = "wallColorScene";
constexpr const char* kClue = "Color Codes";
constexpr const char* kPlankOpen = "images/objects/store/wallboxplankopen.png";
constexpr const char* kOpenCabin = "images/objects/store/opencabin.png";
constexpr PictureLayer kAbove = PictureLayer::Above;
constexpr const char* kDigitKeys[] = {"no1", "no2", "no3"};
constexpr float kPanelX = 419;
constexpr float kDigitTop = 212;
// Left edges of the digits' texts and of their tap areas, from the panel's centre.
constexpr float kTextLeft[] = {366, kPanelX - 12, kPanelX + 30};
// The areas are 38 wide and start at 360, 399 and 441, so they end at 398, 437 and 479 and no two
// overlap.
constexpr float kAreaLeft[] = {360, kPanelX - 20, kPanelX + 22};
constexpr int kCabinOpensMs = 1000;
constexpr int kReturnMs = 2000;

}  // namespace

WallBoxScene::WallBoxScene(Game& game)
    : SceneTemplate(game, {
                              .module = "wallboxscene",
                              .stageKey = "wallboxscene",
                              .background = "images/story/journey1/store/wallbox.jpg",
                              .parent = "storeroomscene",
                              .place = "langStoreRoomScene",
                              .pictures = {{kStatus, Progress::PlankOpen, kPlankOpen, 421, 219, kAbove},
                                           {kStatus, Progress::CompletedR, kOpenCabin, 473, 239, kAbove}},
                          }) {}

// Over the pictures of the state it is in: the colour code panel, or the cabin button.
void WallBoxScene::drawOverlaysAbove() {
    // In the other states, before the string is cut and after the button is pressed, neither
    // overlay is added.
    const Progress status = statusOf(kStatus);
    if (status == Progress::PlankOpen) colorCodePanel();
    if (status == Progress::CompletedR) addCabinButton();
}

bool WallBoxScene::useItem(const std::string& item, StageObject& target) {
    if (item != "Sharp Knife" || target.name != "Panel Box") return false;
    deleteInventory(item);
    deleteRow("Panel Box");
    gameSaveData(kStatus, Progress::PlankOpen);
    target.visible = false;
    addImage(kPlankOpen, 421, 219);
    sound("music/ropecut.mp3");
    showSuccess("Sharp Knife Message");
    // Called directly because the scene stays up; on a later visit drawOverlaysAbove builds the
    // panel from the status saved above.
    colorCodePanel();
    setCallVal("");
    return true;
}

// The digits come from the box each time the panel is built, so what was stored is what shows.
void WallBoxScene::colorCodePanel() {
    ColourCodeRules::Digits stored{};
    for (int i = 0; i < 3; ++i) stored[i] = readBoxDigit(game.boxes, kBox, kDigitKeys[i]);
    code_.emplace(stored);
    panel_ = game.display().group(view());
    panel_->name = "colorPanel";
    game.display().image(*panel_, "images/objects/store/colorbox.png", kPanelX, 236);
    const eng::TextStyle style{"system", 40};
    for (int i = 0; i < 3; ++i) {
        digitTexts_[i] = game.display().textAt(*panel_, std::to_string(code_->digits()[i]), style,
                                               kTextLeft[i], kDigitTop);
        digitTexts_[i]->name = "digit" + std::to_string(i + 1);
        auto area = game.display().rect(*panel_, kAreaLeft[i], kDigitTop, 38, 49);
        area->fill = {255, 255, 255};
        // Almost invisible, so the player sees the digit while the tap lands on this larger area.
        area->alpha = 0.01f;
        area->name = "val" + std::to_string(i + 1);
        // The index is captured by value because the handler outlives the loop. The rules count
        // digits from 1, the arrays here from 0.
        area->addTap("incrementValue", [this, i](const eng::TapEvent&) { return incrementValue(i + 1); });
        tapAreas_[i] = area;
    }
}

// A digit counts whatever item is selected, and the selection stays.
bool WallBoxScene::incrementValue(int index) {
    sound("music/colorclick.mp3", 1);
    // The rules are also told whether the colour code clue is in the diary. A tap they do not take
    // changes neither text nor store, though its click has already sounded.
    ColourCodeRules::Tap tap = code_->tap(index, inDiary(kClue));
    if (!tap.taken) return true;
    auto& text = digitTexts_[index - 1];
    // Keep the text's left edge where it was, as a text made at a corner would.
    const float left = text->x - text->width() / 2;
    text->setText(std::to_string(code_->digit(index)));
    text->x = left + text->width() / 2;
    // The panel stays on screen until the cabinet opens, and without this the digits could still
    // be changed during that second.
    if (tap.solved)
        for (auto& area : tapAreas_) area->removeTap("incrementValue");
    if (tap.store) saveDigits();
    if (!tap.solved) return true;
    // Saved now and not when the cabinet opens: a player who leaves within that second finds it
    // open, with its button, on the next visit.
    gameSaveData(kStatus, Progress::CompletedR);
    deleteRow("Wall Box Scene");
    hideItem("Wall Box Scene");
    later(kCabinOpensMs, [this] { removeColorPanel(); });
    return true;
}

void WallBoxScene::saveDigits() const {
    // Writes under the same box and digit keys that colorCodePanel reads.
    const auto& d = code_->digits();
    writeBox(game.boxes, kBox,
             {{kDigitKeys[0], std::to_string(d[0])},
              {kDigitKeys[1], std::to_string(d[1])},
              {kDigitKeys[2], std::to_string(d[2])}});
}

// The cabinet opens a second after the solving tap; after the player has left only its sound comes.
void WallBoxScene::removeColorPanel() {
    const bool here = stillHere();
    if (here) addImage(kOpenCabin, 473, 239);
    sound("music/cabinopen.mp3");
    if (!here) return;
    // Added after the cabinet's picture, so that the button is not hidden behind it.
    addCabinButton();
    setCallVal("");
    panel_->removeSelf();
}

void WallBoxScene::addCabinButton() {
    cabinButton_ = game.display().button(view(),
                                         {.normal = "images/objects/store/btnred.png",
                                          .pressed = "images/objects/store/btngreen.png",
                                          .onRelease = [this] { pressCabinButton(); }},
                                         424, 223);
}

void WallBoxScene::pressCabinButton() {
    // Goes first, so a second press cannot run these steps again during the wait before the
    // return. The lit picture takes its place at the same point.
    cabinButton_->removeSelf();
    // StoreRoomScene::saveData reads this flag, clears it and shows the text about the long cabin
    // once.
    game.cabinOpen = true;
    sound("music/click.mp3");
    addImage("images/objects/store/btngreenon.png", 424, 223);
    deleteRow("storeroomscene", "Wall Box");
    deleteRow("storeroomscene", "Long Cabin");
    // The store room's picture of the open cabin is tied to this status and leads to
    // cabinstorescene. It takes over as the way in from the Long Cabin row deleted above.
    gameSaveData("longcabinscene");
    gameSaveData(kStatus, Progress::CompletedG);
    // Tied to this scene still being shown: a player who has gone back within the two seconds must
    // not be sent back once more from somewhere else.
    laterWhileHere(kReturnMs, [this] { backBtnFunc(); });
    setCallVal("");
}

}  // namespace game
