/*
 * Runs the code lock on the front door. A tap on the code box builds the keypad, its keys feed
 * keyPressed, and a right entry goes through rightCode, which records the result at once and lets
 * callWelcome show the opening two seconds later. A visit with the door already open skips all
 * this through showFinished. Both overlay hooks must have run before buildPuzzle, which uses the
 * images they create.
 */
#include "scenes/jscene2.h"

#include "core/hud.h"
#include "core/state_store.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/tweens.h"

namespace game {
namespace {

const eng::Color kTyping{0, 0, 0};
const eng::Color kWrong{246, 8, 0};
const eng::Color kRight{2, 165, 0};
constexpr const char* kClue = "Wendrel 805";
constexpr const char* kCode = "805";

}  // namespace

Jscene2::Jscene2(Game& game)
    : SceneTemplate(game, {
                              .module = "jscene2",
                              .parent = "jscene1",
                              .backSound = "music/walk.mp3",
                              .touchGuard = false,
                              .hotspotsLookOnly = true,
                              .hudDelayMs = 1200,
                          }) {}

void Jscene2::drawOverlaysBeneath() {
    insideView_ = addImage("images/story/journey1/scene2/scenebg2.jpg", 410, 235);
    insideView_->visible = false;
}

// The first row is taken to be the door. Null means no rows are left, so callers test the result
// before use.
StageObject* Jscene2::doorRow() const {
    return items().empty() ? nullptr : items().front().get();
}

void Jscene2::drawOverRows() {
    // No door left means it was opened, whatever the global says.
    if (items().empty()) game.status = SceneStatus::Finish;
    addImage("images/story/journey1/scene2/scene2.png", eng::kContentWidth / 2 - 18, eng::kContentHeight / 2);
}

void Jscene2::drawOverlaysAbove() {
    codeBox_ = addImage("images/objects/scene2/codebox.png", 230, 240);
}

// The door keeps what the global status says: "Finish" once it is open.
SceneStatus Jscene2::resumeStatus() {
    return game.status;
}

// With the door already open, the code box gets no tap and neither the keypad nor its display is
// created, so keypad_ and display_ stay null on that path.
void Jscene2::buildPuzzle() {
    if (game.status == SceneStatus::Finish) {
        showFinished();
        return;
    }
    codeBox_->addTap("openCodePanel", [this](const eng::TapEvent&) {
        openCodePanel();
        return true;
    });
    keypad_ = game.display().group(view());
    eng::TextStyle style{"system", 40, 200, eng::TextAlign::Right};
    display_ = game.display().textAt(*keypad_, "", style, 320, 77);
    display_->name = "codeDisplay";
    display_->color = kTyping;
    keypad_->visible = false;
}

// The door row answers with its line and its own sound, whatever item is selected.
bool Jscene2::myTapListener(StageObject& target) {
    showLine(lineOf(target));
    sound(row(target).sound, 0.5);
    setCallVal("");
    return true;
}

void Jscene2::openCodePanel() {
    // Removing the tap first keeps a second tap from adding another panel and ten more keys.
    codeBox_->removeTap("openCodePanel");
    keypad_->visible = true;
    keypad_->toFront();
    auto panel = game.display().image(*keypad_, "images/objects/scene2/codepanel.png", 418, 220);
    panel->setScale(1.5f);
    panel->alpha = 0;
    // The panel goes to the bottom of the group, since display_ was added earlier and would
    // otherwise lie beneath it.
    keypad_->insertAt(0, panel);
    game.tweens().to(panel, {{eng::Prop::Alpha, 1}}, {.time = 1000, .ease = eng::Ease::InOutExpo});
    for (int k = 1; k <= 10; ++k) {
        int digit = k == 10 ? 0 : k;
        auto key = game.display().button(*keypad_,
                                         {.normal = "images/objects/scene2/btn" + std::to_string(k) + ".png",
                                          .onRelease = [this, digit] { keyPressed(digit); }});
        key->setScale(1.8f);
        if (k == 10) {
            key->x = 410;
            key->y = 355;
        } else {
            // Keys 1 to 9 fill three columns: k = 5 gives c = 2 and r = 2, so y = 175 + 60 = 235.
            // Key 10 stands below them and types 0.
            int c = (k - 1) % 3 + 1;
            int r = (k - 1) / 3 + 1;
            key->x = 260 + c * (key->normalImage().width() + 40);
            key->y = 175 + 60 * (r - 1);
        }
        keys_.push_back(key);
    }
    display_->toFront();
    if (StageObject* door = doorRow()) door->removeAllListeners();
}

void Jscene2::keyPressed(int digit) {
    if (solved_) return;
    display_->color = kTyping;
    sound("music/beep.mp3");
    entry_ += std::to_string(digit);
    display_->setText(entry_);
    if (entry_.size() < 3) return;
    // Without the diary clue even 805 is dropped, with no buzz or message. The clearing touches
    // entry_ alone, so the three digits stay on display until the next key rewrites the text.
    bool haveClue = inDiary(kClue);
    if (!haveClue) {
        entry_.clear();
        return;
    }
    if (entry_ != kCode) {
        entry_.clear();
        game.engine.device().vibrate();
        display_->color = kWrong;
        sound("music/buzz.mp3", 0.3);
        later(100, [this] { errorMessageCall(); });
        setCallVal("");
        return;
    }
    rightCode();
}

// Status and rows are settled here, before the delayed opening, so the result does not depend on
// callWelcome running. From now on solved_ makes keyPressed return at once.
void Jscene2::rightCode() {
    entry_.clear();
    solved_ = true;
    display_->color = kRight;
    game.status = SceneStatus::Finish;
    saveData();
    game.store->dynamicscene1();
    deleteRow("scene1", "Door Close");
    deleteRow("scene2", "Locked Door");
    sound("music/welcome.mp3", 0.2);
    later(2000, [this] { callWelcome(); });
    for (auto& key : keys_) key->setOnRelease(nullptr);
    if (StageObject* door = doorRow()) door->removeAllListeners();
    later(1, [this] { myListener(); });
}

void Jscene2::errorMessageCall() {
    withHud(game,
            [&](Hud& hud) { hud.infoPanelFunction(game.getClass->errorMessagesForScene2(game.random())); });
}

void Jscene2::callWelcome() {
    showSuccess("House Door Opened");
    sound("music/dooropen.mp3");
    keypad_->removeSelf();
    insideView_->visible = true;
    if (StageObject* door = doorRow()) {
        game.tweens().to(door->shared_from_this(), {{eng::Prop::XScale, 0.1f}, {eng::Prop::X, door->x + 110}},
                         {.time = 2000, .ease = eng::Ease::InOutExpo});
    }
}

void Jscene2::myListener() {
    insideView_->addTap("changeCurrentScene", [this](const eng::TapEvent&) {
        closeInventory();
        // The tap is removed only when leaveTo reports success, so a refused change of scene
        // leaves the doorway usable.
        if (leaveTo("hallscene")) insideView_->removeTap("changeCurrentScene");
        return true;
    });
}

// Puts the door straight where callWelcome animates it to: 110 units to the right, at a horizontal
// scale of 0.1.
void Jscene2::showFinished() {
    insideView_->visible = true;
    later(1, [this] { myListener(); });
    if (StageObject* door = doorRow()) {
        door->removeAllListeners();
        door->x += 110;
        door->xScale = 0.1f;
    }
}

}  // namespace game
