#include "scenes/puzzle_box_scene.h"

#include <string>

#include "core/hud.h"
#include "core/state_store.h"

namespace game {
namespace {

constexpr const char* kStatusKey = "puzzlebox";
constexpr Progress kSolved = Progress::PuzzleCompleted;

bool boxOpen(Game& game) {
    return readProgress(*game.store, kStatusKey) == kSolved;
}

// The closed box has no stage rows to show: its lid is built by code.
SceneSetup setupFor(bool open) {
    return {
        .module = "puzzleboxscene",
        .stageKey = open ? "puzzleboxscene" : "",
        .background = std::string("images/story/journey1/jungle/junglebox") + (open ? "open" : "") + ".jpg",
        .backgroundCentred = true,
        .parent = "backyardscene",
        .place = "langJungleScene",
        .backSound = "music/walk.mp3",
        .showsHud = true,
        .setsStatusNone = true,
    };
}

}  // namespace

PuzzleBoxScene::PuzzleBoxScene(Game& game)
    : SceneTemplate(game, setupFor(boxOpen(game))),
      open_(!setup().stageKey.empty()),
      rules_(TileRotationRules::startAngles(game.store->selectPuzzle("Puzzle 1"))) {}

void PuzzleBoxScene::drawOverRows() {
    if (open_) return;
    getPuzzle();
    setPositionPuzzle();
}

void PuzzleBoxScene::getPuzzle() {
    for (int n = 1; n <= TileRotationRules::kTiles; ++n) {
        int row = 1 + (n - 1) / 4;
        int column = n - 4 * (row - 1);
        auto tile = addImage("images/objects/jungle/puzzle/" + std::to_string(n) + ".jpg", 0, 0);
        tile->name = std::to_string(n);
        tile->x = 94.0f + float(column) * tile->width();
        tile->y = 112.0f + 140.0f * float(row - 1);
        tile->addTap("rotatePuzzle", [this, n](const eng::TapEvent&) { return rotatePuzzle(n); });
        tiles_.push_back(tile);
    }
}

void PuzzleBoxScene::setPositionPuzzle() {
    for (int n = 1; n <= TileRotationRules::kTiles; ++n) {
        auto& tile = tiles_[size_t(n - 1)];
        tile->rotation = float(rules_.angle(n));
        tile->fields["angle"] = std::to_string(rules_.angle(n));
    }
}

// The selected item plays no part in the lid: it is neither used nor cleared.
bool PuzzleBoxScene::rotatePuzzle(int tile) {
    sound("music/colorclick.mp3");
    TileRotationRules::Turn turn = rules_.turn(tile);
    if (turn == TileRotationRules::Turn::Ignored) return true;
    auto& image = tiles_[size_t(tile - 1)];
    image->rotation = float(rules_.angle(tile));
    image->fields["angle"] = std::to_string(rules_.angle(tile));
    if (turn == TileRotationRules::Turn::Solved) solvedPuzzle();
    return true;
}

// The box is written open at the solving tap; the lid then takes no more taps.
void PuzzleBoxScene::solvedPuzzle() {
    for (auto& tile : tiles_) tile->removeTap("rotatePuzzle");
    sound("music/complete.mp3");
    gameSaveData(kStatusKey, kSolved);
    withHud(game, [](Hud& hud) {
        hud.closeItemTopPanel();
        hud.closeInventory();
    });
    leaveTo("puzzleboxscene");
}

bool PuzzleBoxScene::useItem(const std::string& used, StageObject& target) {
    if (used != "Hammer" || target.name != "Planks") return false;
    deleteInventory(used);
    sound("music/hammer.mp3");
    deleteRow("Planks");
    target.visible = false;
    showSuccess("Planks Smashed");
    return true;
}

// Both items taken in one visit empty the box, and the backyard keeps only the open-box picture.
void PuzzleBoxScene::afterPickUp(const std::string& name) {
    ++pickUps_;
    if (pickUps_ == 2 && (name == "Blue Gemstone" || name == "L-Key")) deleteRow("junglescene", "Puzzle Box");
}

}  // namespace game
