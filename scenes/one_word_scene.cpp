#include "scenes/one_word_scene.h"

#include <algorithm>
#include <string>

#include "core/hud.h"
#include "core/state_store.h"
#include "core/text_fit.h"
#include "engine/display_factory.h"
#include "engine/engine.h"
#include "languages/language_record.h"

namespace game {
namespace {

constexpr int kGuardMs = 400;
constexpr float kBox = 40;
const eng::Color kSlotFill{46, 38, 30};
const eng::Color kSlotLine{226, 214, 190};
const eng::Color kTileFill{238, 228, 204};
const eng::Color kTileLine{70, 52, 34};
const eng::Color kLetter{0, 0, 0};
const eng::Color kFrameFill{90, 93, 97};
const eng::Color kFrameLine{46, 48, 51};
// The carved frame round the answer slots reaches this far past the first and the last slot.
constexpr float kFrameMarginX = 8, kFrameMarginY = 10;
// The pictures are drawn at the size they are enlarged to, and shown at this side in the grid.
constexpr float kPictureSide = 140;
// The board right of the pictures: its middle between the slots and the dotted line, and its width.
constexpr eng::Point kCaptionCentre{600, 206};
constexpr float kCaptionRoom = 330, kCaptionScale = 1.4f, kSmallestCaption = 11;

eng::Point slotCentre(int i) {
    return {460.0f + 46.0f * float(i - 1), 160.0f};
}

eng::Point tileHome(int k) {
    float left = k <= 6 ? 440.0f + 45.0f * float(k - 1) : 440.0f + 45.0f * float(k - 7);
    float top = k <= 6 ? 290.0f : 340.0f;
    return {left + kBox / 2, top + kBox / 2};
}

}  // namespace

OneWordScene::OneWordScene(Game& game)
    : SceneTemplate(game, {
                              .module = "onewordscene",
                              .stageKey = "onewordscene",
                              .background = "images/story/journey1/stonehouse/platform.jpg",
                              .backgroundCentred = true,
                              .parent = "stonehousescene",
                              .place = "langStoneHouseScene",
                              .backSound = "music/walk.mp3",
                              // The guard covers the background, the caption and the back button
                              // only: the puzzle lies above it (buildPuzzle).
                              .touchGuard = false,
                          }) {}

// A translated puzzle carries a caption from the pack on the letters' board, between the slots
// and the dotted line, clear of the picture grid; a long one is set smaller to stay whole there.
// The reference language's caption is empty.
void OneWordScene::drawOverlaysBeneath() {
    if (!game.getClass || game.getClass->getOneWord().empty()) return;
    const eng::TextStyle style{std::string(languageRecord(game.language).textFace), 18, eng::kContentWidth,
                               eng::TextAlign::Centre};
    auto caption =
        game.display().text(view(), game.getClass->getOneWord(), style, kCaptionCentre.x, kCaptionCentre.y);
    caption->name = "oneWordCaption";
    caption->setScale(kCaptionScale);
    shrinkToWidth(*caption, kCaptionRoom, kCaptionScale, kSmallestCaption);
}

void OneWordScene::buildPuzzle() {
    view().insertObject(game.guard.addProtection());
    later(kGuardMs, [this] { game.guard.removeProtection(); });
    puzzle_ = game.display().group(view());
    puzzle_->name = "oneWordPuzzle";

    auto unsolved = game.store->selectOneWord();
    const WordRound* round =
        unsolved.empty() ? nullptr : OneWordRules::roundNamed(unsolved.front().puzzleName);
    if (!round) {
        // Nothing left to play (a store cut short): the puzzle counts as solved.
        openStoneHouse();
        laterWhileHere(kNextRoundMs, [this] { removeGroup(); });
        return;
    }
    rules_.emplace(*round);
    getPictures();
    getSlots();
    getTiles();
}

void OneWordScene::getPictures() {
    const std::string folder = "images/objects/stonehouse/puzzles/" + rules_->round().name + "/";
    for (int k = 1; k <= 4; ++k) {
        auto picture = game.display().image(*puzzle_, folder + std::to_string(k) + ".jpg");
        picture->setSize(kPictureSide, kPictureSide);
        float w = picture->width();
        picture->x = (k % 2 == 1) ? 50 + w : 60 + 2 * w;
        picture->y = k <= 2 ? 171.0f : 321.0f;
        picture->name = "picture" + std::to_string(k);
        eng::Image* raw = picture.get();
        picture->addTap("zoomPiece", [this, raw](const eng::TapEvent&) { return zoomPiece(*raw); });
    }
}

void OneWordScene::getSlots() {
    const eng::Point first = slotCentre(1), last = slotCentre(rules_->slotCount());
    auto frame =
        game.display().rect(*puzzle_, first.x - kBox / 2 - kFrameMarginX, first.y - kBox / 2 - kFrameMarginY,
                            last.x - first.x + kBox + 2 * kFrameMarginX, kBox + 2 * kFrameMarginY);
    frame->name = "wordFrame";
    frame->fill = kFrameFill;
    frame->strokeWidth = 2;
    frame->stroke = kFrameLine;
    for (int i = 1; i <= rules_->slotCount(); ++i) {
        eng::Point c = slotCentre(i);
        auto slot = game.display().rect(*puzzle_, c.x - kBox / 2, c.y - kBox / 2, kBox, kBox);
        slot->name = "slot" + std::to_string(i);
        slot->fill = kSlotFill;
        slot->strokeWidth = 2;
        slot->stroke = kSlotLine;
        slots_.push_back(slot);
    }
}

void OneWordScene::getTiles() {
    eng::TextStyle style{"system-bold", 12};
    for (int k = 1; k <= OneWordRules::kTiles; ++k) {
        eng::Point home = tileHome(k);
        homes_[k - 1] = home;
        auto tile = game.display().rect(*puzzle_, home.x - kBox / 2, home.y - kBox / 2, kBox, kBox);
        tile->name = "tile" + std::to_string(k);
        tile->fill = kTileFill;
        tile->strokeWidth = 2;
        tile->stroke = kTileLine;
        tile->fields["letter"] = std::string(1, rules_->letterOf(k));
        tile->addTap("tileTap", [this, k](const eng::TapEvent&) {
            tapTile(k);
            return true;
        });
        tiles_[k - 1] = tile;

        auto letter = game.display().textAt(*puzzle_, std::string(1, rules_->letterOf(k)), style, home.x - 4,
                                            home.y - 4);
        letter->name = "letter" + std::to_string(k);
        letter->color = kLetter;
        eng::Size measured = letter->size();
        if (measured.w > 0 && measured.h > 0)
            letter->setScale(std::min(kBox / measured.w, kBox / measured.h));
        letters_[k - 1] = letter;
    }
}

// A picture grows over the whole grid; the next tap, which can only land on it, puts it back.
bool OneWordScene::zoomPiece(eng::Image& picture) {
    if (zoomed_) {
        zoomed_->x = zoomHome_.x;
        zoomed_->y = zoomHome_.y;
        zoomed_->setSize(kPictureSide, kPictureSide);
        zoomed_ = nullptr;
        return true;
    }
    zoomHome_ = {picture.x, picture.y};
    picture.x = 265;
    picture.y = 246;
    picture.setSize(picture.width() * 2 + 10, picture.height() * 2 + 10);
    picture.toFront();
    zoomed_ = &picture;
    return true;
}

void OneWordScene::moveTile(int k, eng::Point centre) {
    tiles_[k - 1]->x = centre.x;
    tiles_[k - 1]->y = centre.y;
    letters_[k - 1]->x = centre.x + 2;
    letters_[k - 1]->y = centre.y + 2;
}

void OneWordScene::tapTile(int k) {
    if (!rules_) return;
    OneWordRules::Move move = rules_->tapTile(k);
    if (move == OneWordRules::Move::Ignored) return;
    sound("music/colorclick.mp3");
    if (move == OneWordRules::Move::TakenBack) {
        moveTile(k, homes_[k - 1]);
        return;
    }
    moveTile(k, slotCentre(rules_->slotOf(k)));
    if (move == OneWordRules::Move::Solved)
        wordSolved();
    else if (move == OneWordRules::Move::WrongWord)
        wrongWord();
}

void OneWordScene::wordSolved() {
    const std::string name = rules_->round().name;
    game.store->updateOneWord4Images(name, "True");
    sound("music/complete.mp3");
    showSuccess("Word Solved " + name);
    for (auto& tile : tiles_) tile->removeTap("tileTap");
    if (rules_->lastRound()) {
        openStoneHouse();
        laterWhileHere(kNextRoundMs, [this] { removeGroup(); });
    } else {
        laterWhileHere(kNextRoundMs, [this] { restartLevel(); });
    }
}

void OneWordScene::wrongWord() {
    if (game.getClass)
        withHud(game, [this](Hud& hud) {
            hud.infoPanelFunction(game.getClass->errorMessagesForOneWord(game.random()));
        });
    game.engine.device().vibrate();
    sound("music/beep.mp3");
}

// The maze and the closed door go for good: the stone house shows its open door from now on.
void OneWordScene::openStoneHouse() {
    deleteRow("stonehousescene", "Stone Maze");
    deleteRow("stonehousescene", "Close Door");
}

void OneWordScene::restartLevel() {
    withHud(game, [](Hud& hud) {
        hud.closeItemTopPanel();
        hud.closeInventory();
    });
    leaveTo("onewordscene", eng::Effect::None);
}

}  // namespace game
