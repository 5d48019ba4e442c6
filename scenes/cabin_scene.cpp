#include "scenes/cabin_scene.h"

#include "engine/display_factory.h"
#include "engine/settings_box.h"

namespace game {
namespace {

constexpr const char* kBox = "cabinscene";
constexpr const char* kClue = "Cabin Code";
constexpr const char* kButton = "images/objects/hall/cabinbtn.png";
constexpr const char* kButtonDown = "images/objects/hall/cabinbtnhover.png";
constexpr float kButtonScale = 0.8f;
constexpr int kOpeningDelayMs = 100;

}  // namespace

CabinScene::CabinScene(Game& game)
    : SceneTemplate(game, {
                              .module = "cabinscene",
                              .stageKey = "scene3cabin",
                              .background = "images/story/journey1/hall/cabin.jpg",
                              .parent = "hallscene",
                              .place = "langHallScene",
                          }) {}

// The statue waits hidden as the third row; once the code box row is gone it is the second.
bool CabinScene::hideRow(const std::vector<StageRow>&, size_t position) const {
    return position == 3;
}

void CabinScene::drawOverlaysAbove() {
    readPattern();
    if (statusOf(kBox) != Progress::Completed) return;
    if (StageObject* cabin = item("Cabin Scene")) cabin->removeAllListeners();
    addImage("images/objects/hall/cabinopen.png", 410, 365);
    if (items().size() >= 2) {
        StageObject& second = *items()[1];
        second.visible = true;
        second.toFront();
    }
    setCallVal("");
}

void CabinScene::readPattern() {
    auto box = game.boxes.open(kBox);
    box.load();
    std::array<std::string, CabinPatternRules::kButtons> words;
    for (int i = 0; i < CabinPatternRules::kButtons; ++i)
        words[i] = box.retrieve(CabinPatternRules::kKeys[i]).value_or(std::string(yesNo(false)));
    pattern_ = CabinPatternRules::fromWords(words);
}

void CabinScene::savePattern() const {
    auto box = game.boxes.open(kBox);
    auto words = pattern_.words();
    for (int i = 0; i < CabinPatternRules::kButtons; ++i) box.store(CabinPatternRules::kKeys[i], words[i]);
    box.save();
}

// Without the clue the code box only tells that the cabin is locked; its tap goes on to the
// cabin beneath, which tells it again.
void CabinScene::onUnmappedToken(const std::string& token, StageObject& hotspot) {
    if (token != "zoomCode") return;
    const bool haveClue = inDiary(kClue);
    if (haveClue) {
        hotspot.visible = false;
        openPanel(hotspot);
        return;
    }
    StageObject* cabin = item("Cabin Scene");
    if (cabin) showLine(lineOf(*cabin));
}

void CabinScene::openPanel(StageObject& codeBox) {
    codeBox.removeTap("changeTheScene");
    panel_ = game.display().group(view());
    panel_->name = "cabinPanel";
    for (int n = 1; n <= CabinPatternRules::kButtons; ++n) {
        auto button = game.display().button(
            *panel_,
            {.normal = kButton, .pressed = kButtonDown, .onRelease = [this, n] { buttonReleased(n); }});
        button->name = "cabinbtn" + std::to_string(n);
        button->setScale(kButtonScale);
        const int c = (n - 1) % 2 + 1;
        const int r = (n - 1) / 2 + 1;
        button->x = 325 + c * (button->normalImage().width() + 5);
        button->y = 310 + (r - 1) * (button->normalImage().height() + 5);
        buttons_[n - 1] = button;
    }
    for (int n = 1; n <= CabinPatternRules::kButtons; ++n)
        if (pattern_.pressed(n)) markPressed(n);
    // The buttons answer touches; the tap that follows must find nothing on the cabin beneath.
    if (StageObject* cabin = item("Cabin Scene")) cabin->removeAllListeners();
}

void CabinScene::markPressed(int n) {
    const auto& button = buttons_[n - 1];
    auto mark = game.display().image(*panel_, kButtonDown, button->x, button->y);
    mark->name = "cabinmark" + std::to_string(n);
    mark->setScale(kButtonScale);
    marks_[n - 1] = mark;
}

// The lock is written as solved at the press that solves it, and takes no more presses; only
// what the player sees of the opening waits.
void CabinScene::buttonReleased(int n) {
    sound("music/colorclick.mp3");
    if (marks_[n - 1]) {
        marks_[n - 1]->removeSelf();
        marks_[n - 1].reset();
    } else {
        markPressed(n);
    }
    pattern_ = {};
    for (int k = 1; k <= CabinPatternRules::kButtons; ++k)
        if (marks_[k - 1]) pattern_.press(k);
    savePattern();
    if (!pattern_.open()) return;
    for (auto& button : buttons_) button->setOnRelease(nullptr);
    deleteRow("Code Box");
    gameSaveData(kBox);
    later(kOpeningDelayMs, [this] { openCabin(); });
}

void CabinScene::openCabin() {
    hideItem("Code Box");
    addImage("images/objects/hall/cabinopen.png", 410, 365);
    sound("music/cabinopen.mp3", 0.3);
    showOnTop("Owl Statue");
    showSuccess("Owl Statue Cabin Opened");
    setCallVal("");
    if (panel_) panel_->removeSelf();
}

// With the statue taken the cabin is empty, and the hall no longer leads to it.
void CabinScene::afterPickUp(const std::string& name) {
    if (name != "Owl Statue") return;
    deleteRow("scene3", "Cabin");
    deleteRow("Cabin Scene");
    deleteRow("Code Box");
}

}  // namespace game
