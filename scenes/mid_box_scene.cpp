#include "scenes/mid_box_scene.h"

namespace game {
namespace {

constexpr const char* kStatus = "midboxscene";
constexpr const char* kClue = "Magic Ball";
constexpr const char* kOpened = "images/objects/store/midboxopen.png";
constexpr float kDialY = 291;
// Where a turned dial's picture stands: the rings' places for a ring 74 units wide.
constexpr std::array<float, AnimalDialRules::kDials> kDialX{244, 363, 482};
constexpr int kOpensMs = 1000;

std::string animalImage(int k) {
    return "images/objects/store/animals/animal" + std::to_string(k) + ".png";
}
std::string animalSound(int k) {
    return "music/animal" + std::to_string(k) + ".mp3";
}

}  // namespace

MidBoxScene::MidBoxScene(Game& game)
    : SceneTemplate(game, {
                              .module = "midboxscene",
                              .stageKey = "midboxscene",
                              .background = "images/story/journey1/store/midbox.jpg",
                              .backgroundCentred = true,
                              .parent = "storeroomscene",
                              .place = "langStoreRoomScene",
                              .pictures = {{.statusKey = kStatus,
                                            .image = kOpened,
                                            .x = 352,
                                            .y = 199,
                                            .layer = PictureLayer::Above,
                                            .reveals = "Flower Base"}},
                          }) {}

// The Flower Base waits unseen while the closed box stands before it.
bool MidBoxScene::hideRow(const std::vector<StageRow>&, size_t position) const {
    return position == 2;
}

// An open box shows its picture and its prize; a closed one its dials.
void MidBoxScene::buildPuzzle() {
    if (statusOf(kStatus) != Progress::Completed) getCircles();
}

void MidBoxScene::showOpened() {
    addImage(kOpened, 352, 199);
    showOnTop("Flower Base");
}

void MidBoxScene::getCircles() {
    for (int n = 1; n <= AnimalDialRules::kDials; ++n) {
        auto ring = addImage("images/objects/store/roundball.png", 0, kDialY);
        ring->x = 115 + n * ring->width() + 55 + 45 * (n - 1);
        rings_[n - 1] = ring;
    }
    for (int n = 1; n <= AnimalDialRules::kDials; ++n) pictures_[n - 1] = dialPicture(n, 1, rings_[n - 1]->x);
}

std::shared_ptr<eng::Image> MidBoxScene::dialPicture(int dial, int animal, float x) {
    auto picture = addImage(animalImage(animal), x, kDialY);
    picture->name = "dial" + std::to_string(dial);
    picture->fields["dial"] = std::to_string(dial);
    picture->addTap("turnDial", [this, dial](const eng::TapEvent&) { return turnDial(dial); });
    return picture;
}

// A dial turns whatever item is selected, and the selection stays.
bool MidBoxScene::turnDial(int dial) {
    bool haveClue = inDiary(kClue);
    AnimalDialRules::Turn turn = dials_.turn(dial, haveClue);
    if (turn.animal == 0) return true;
    auto& picture = pictures_[dial - 1];
    picture->removeTap("turnDial");
    picture->removeSelf();
    sound(animalSound(turn.animal), 0.2);
    picture = dialPicture(dial, turn.animal, kDialX[dial - 1]);
    if (!turn.solved) return true;
    sound("music/complete.mp3");
    for (auto& p : pictures_) p->removeTap("turnDial");
    // The box is open from this tap on; what follows a second later is only seen and heard.
    deleteRow("Mid Box Scene");
    gameSaveData(kStatus);
    later(kOpensMs, [this] { openBox(); });
    return true;
}

void MidBoxScene::openBox() {
    const bool here = stillHere();
    if (here) {
        for (auto& p : pictures_) p->removeSelf();
        for (auto& r : rings_) r->removeSelf();
        hideItem("Mid Box Scene");
    }
    sound("music/boxopen.mp3");
    if (here) showOpened();
    showSuccess("Animal Logic Box");
    if (here) setCallVal("");
}

void MidBoxScene::afterPickUp(const std::string& name) {
    if (name == "Flower Base") deleteRow("storeroomscene", "Mid Box");
}

}  // namespace game
