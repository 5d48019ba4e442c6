/*
 * Runs a lock of rods that are raised by tapping and shows the opened panel once the rules accept
 * them. rods_ holds the levels and placeRods copies them into the images, so a change to rods_ has
 * to be followed by placeRods. The saved status bathboxscene lets buildPuzzle restore the opened
 * panel without the puzzle being played again.
 */
#include "scenes/bath_box_scene.h"

#include "engine/button.h"

namespace game {
namespace {

constexpr const char* kStatus = "bathboxscene";
constexpr const char* kClue = "Bathroom Rods";

}  // namespace

BathBoxScene::BathBoxScene(Game& game)
    : SceneTemplate(game, {
                              .module = "bathboxscene",
                              .stageKey = "bathboxscene",
                              .background = "images/story/journey1/bathroom/bathbox.jpg",
                              .parent = "bathroomscene",
                              .place = "langBathroomScene",
                              .hiddenNames = {"Silver Key"},
                              .backDelayMs = 200,
                          }) {}

void BathBoxScene::buildPuzzle() {
    for (int i = 1; i <= RodLockRules::kRods; ++i) {
        auto rod = addImage("images/objects/bathroom/boxrod.png", 0, RodLockRules::heightOf(1));
        // The position depends on the image's width, so x is set after the image exists. With a
        // width of 40, say, the rods stand at 332, 382 and so on, which leaves gaps of 10.
        rod->x = 282 + i * (rod->width() + 10);
        rod->name = "rod" + std::to_string(i);
        rod->addTap("changeRods", [this, i](const eng::TapEvent&) { return changeRods(i); });
        rodImages_[i - 1] = rod;
        // The green cap rides on the rod's top at one size, however far the rod is drawn out.
        auto cap = addImage("images/objects/bathroom/boxrodcap.png", rod->x, 0);
        cap->name = "rodcap" + std::to_string(i);
        capImages_[i - 1] = cap;
    }
    // Needs both image arrays filled, since it reads a rod and a cap for each index.
    placeRods();
    if (statusOf(kStatus) == Progress::Completed) {
        showOpened();
        rods_.setOpen();
        // setOpen changes the levels in the rules alone; this second call brings the images into
        // line.
        placeRods();
        stopRods();
        setCallVal("");
    }
    // Leaving with the panel shut drops the rods at once; the scene changes a moment later.
    if (backBtnImg) {
        backBtnImg->setOnRelease([this] {
            rods_.drop();
            placeRods();
            backBtnFunc();
        });
    }
}

void BathBoxScene::showOpened() {
    addImage("images/objects/bathroom/bathboxopen.png", 415, 124);
    showOnTop("Silver Key");
}

void BathBoxScene::placeRods() {
    for (int i = 1; i <= RodLockRules::kRods; ++i) {
        auto& rod = rodImages_[i - 1];
        rod->yScale = float(rods_.level(i));
        rod->y = RodLockRules::heightOf(rods_.level(i));
        auto& cap = capImages_[i - 1];
        // Works from the rod's centre: up half the scaled height to its top, then down half a cap,
        // so the upper edges meet. With y 300, height 40, scale 3 and a cap 10 high, that is 300 -
        // 60 + 5 = 245.
        cap->y = rod->y - rod->height() * rod->yScale / 2 + cap->height() / 2;
    }
}

void BathBoxScene::stopRods() {
    for (auto& rod : rodImages_) rod->removeTap("changeRods");
}

// A rod moves whatever item is selected; the selection is neither used nor cleared.
bool BathBoxScene::changeRods(int rod) {
    sound("music/ropesound.mp3");
    bool haveClue = inDiary(kClue);
    bool opened = rods_.raise(rod, haveClue);
    placeRods();
    // A raise that does not open the lock is still a handled tap, so both paths return true.
    if (!opened) return true;
    sound("music/draweropen.mp3");
    deleteRow("Box");
    hideItem("Box");
    stopRods();
    showSuccess("Bathroom Panel");
    gameSaveData(kStatus);
    showOpened();
    setCallVal("");
    return true;
}

// The bathroom keeps its Box row until the key is taken, not just until the lock opens, so a key
// left behind can still be fetched. The names bathroomkey and key must match the untilTaken fields
// of the picture in BathroomScene.
void BathBoxScene::afterPickUp(const std::string& name) {
    if (name != "Silver Key") return;
    deleteRow("bathroomscene", "Box");
    markTaken("bathroomkey", "key");
}

}  // namespace game
