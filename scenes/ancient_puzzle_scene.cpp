/*
 * Draws a grid of nearly invisible tiles and lets the player uncover them to find matching
 * symbols. A tap goes through flipPiece, which asks rules_ for the outcome and then changes the
 * picture, so rules_ holds the state and tiles_ just shows it. A mismatch puts up a protection
 * object until coverAgain runs; the last pair opens the door and returns to the cave.
 */
#include "scenes/ancient_puzzle_scene.h"

#include <string>

#include "engine/engine.h"

namespace game {
namespace {

constexpr const char* kClue = "Esoteric Symbols";

}  // namespace

AncientPuzzleScene::AncientPuzzleScene(Game& game)
    : SceneTemplate(game, {
                              .module = "ancientpuzzlescene",
                              .stageKey = "ancientpuzzlescene",
                              .background = "images/story/journey1/stonecave/ancientpuzzle.jpg",
                              .parent = "stonecavescene",
                              .place = "langStoneCaveScene",
                          }) {}

// The tiles lie under the back button, like stage rows would.
void AncientPuzzleScene::drawOverRows() {
    getSymbols();
}

void AncientPuzzleScene::getSymbols() {
    for (int k = 1; k <= SymbolPairsRules::kTiles; ++k) {
        // Four tiles to a row, 102 apart across and 110 apart down. Tile 7 gives 6 % 4 = 2 and 6 /
        // 4 = 1, so it lands at 448, 240; the integer division has to happen before the conversion
        // to float.
        float x = 244.0f + 102.0f * float((k - 1) % 4);
        float y = 130.0f + 110.0f * float((k - 1) / 4);
        auto tile = addImage("images/objects/stonecave/ancient/piece" + std::to_string(k) + ".png", x, y);
        tile->name = "piece" + std::to_string(k);
        tile->fields["symbol"] = SymbolPairsRules::symbolOf(k);
        tile->alpha = kHiddenAlpha;
        tile->addTap("flipPiece", [this, k](const eng::TapEvent&) {
            flipPiece(k);
            return true;
        });
        // Tile numbers start at 1, as in the rules, while the array starts at 0.
        tiles_[k - 1] = tile;
    }
}

void AncientPuzzleScene::flipPiece(int k) {
    // The diary is checked before rules_.tap, so taps without the clue leave the puzzle state
    // untouched.
    bool haveClue = inDiary(kClue);
    if (!haveClue) {
        sound("music/beep.mp3");
        showSuccess("Buttons Locked");
        return;
    }
    using Outcome = SymbolPairsRules::Outcome;
    Outcome outcome = rules_.tap(k);
    switch (outcome) {
        case Outcome::Ignored:
            return;
        case Outcome::Covered:
            tiles_[k - 1]->alpha = kHiddenAlpha;
            return;
        case Outcome::Uncovered:
            tiles_[k - 1]->alpha = 1;
            sound("music/click.mp3");
            return;
        case Outcome::Match:
        case Outcome::AllPairs:
            matchFound(k, outcome);
            return;
        case Outcome::Mismatch:
            mismatch(k);
            return;
    }
}

void AncientPuzzleScene::matchFound(int k, SymbolPairsRules::Outcome outcome) {
    sound("music/complete.mp3");
    showSuccess("Symbol Match");
    tiles_[k - 1]->alpha = 1;
    // Matched tiles stop answering taps at once, while the others stay in play.
    for (int t = 1; t <= SymbolPairsRules::kTiles; ++t)
        if (rules_.matched(t)) tiles_[t - 1]->removeTap("flipPiece");
    if (outcome != SymbolPairsRules::Outcome::AllPairs) return;
    // Tiles outside the found pairs still have their tap at this point and lose it here.
    for (auto& tile : tiles_) tile->removeTap("flipPiece");
    // The door is opened at the solving tap, so leaving before the return keeps it open.
    deleteRow("stonecavescene", "Close Door");
    laterWhileHere(kOpenDoorMs, [this] { backBtnFunc(); });
}

// Shows the second tile for kCoverMs so that both symbols can be compared. The protection added
// here is lifted in coverAgain, so the two calls must stay paired.
void AncientPuzzleScene::mismatch(int k) {
    view().insertObject(game.guard.addProtection());
    game.engine.device().vibrate();
    tiles_[k - 1]->alpha = 1;
    sound("music/buzz.mp3", 0.1);
    showSuccess("Symbol Mismatch");
    laterWhileHere(kCoverMs, [this] { coverAgain(); });
}

void AncientPuzzleScene::coverAgain() {
    if (auto pair = rules_.coverMismatch()) {
        tiles_[pair->first - 1]->alpha = kHiddenAlpha;
        tiles_[pair->second - 1]->alpha = kHiddenAlpha;
    }
    // Stands outside the if, so the protection goes even when the rules return no pair.
    game.guard.removeProtection();
}

}  // namespace game
