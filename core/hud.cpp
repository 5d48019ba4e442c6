/*
 * Runs the in-game overlay as one object: taps on the chests, slots and buttons come in here and
 * are passed on to the bar, the info panel, the diary and the clue capture. Which chest is visible
 * decides whether a chest tap opens or closes the bar, and a selected slot is published to the
 * scenes through activeSlot and getWorkOn. A selection is ended by a stage-wide tap listener that
 * a timer arms. The lifeline is shared with the parts that run delayed steps, and once tearDown
 * ends it, their guarded steps do nothing.
 */
#include "core/hud.h"

#include "core/game.h"
#include "core/state_store.h"
#include "engine/display_factory.h"
#include "engine/engine.h"
#include "engine/tweens.h"

namespace game {

namespace {

constexpr float kHalfW = eng::kContentWidth / 2;   // 428
constexpr float kHalfH = eng::kContentHeight / 2;  // 238
const std::string kChest = "chest";
const std::string kCaseInventory = "caseInventory";

}  // namespace

Hud::Hud(Game& game)
    : game_(game),
      info_(game, life_),
      bar_(
          game, [this](eng::Image& slot) { return performAction(slot); },
          [this] {
              game_.audio.playClick();
              closeItemPanel();
          },
          [this] { return controlTap(); }),
      diary_(game, life_, [this] { return controlTap(); }),
      capture_(game, life_) {
    build();
}

Hud::~Hud() {
    tearDown(false);
}

void Hud::build() {
    auto& display = game_.display();
    mainGroup_ = display.group(game_.engine.stage.root());
    mainGroup_->name = "mainGroup";

    memoryMapButton_ =
        display.image(*mainGroup_, "images/buttons/story/memorymap.png", kHalfW - 369, kHalfH + 100);
    memoryMapButton_->visible = false;
    memoryMapButton_->addTap("openMemoryMap", [this](const eng::TapEvent&) { return openMemoryMap(); });
    homeButton_ = display.image(*mainGroup_, "images/buttons/home.png", kHalfW + 374, kHalfH - 200);
    homeButton_->visible = false;
    homeButton_->addTap("gotoHome", [this](const eng::TapEvent&) { return gotoHome(); });
    // Both chests are named "chest": that is how their tap handler tells them from anything else.
    closedChest_ = display.image(*mainGroup_, "images/buttons/story/chest.png", kHalfW - 374, kHalfH + 200);
    closedChest_->name = kChest;
    closedChest_->visible = false;
    closedChest_->addTap(kCaseInventory, chestTap());
    openChest_ = display.image(*mainGroup_, "images/buttons/story/chestopen.png", kHalfW - 369, kHalfH + 186);
    openChest_->name = kChest;
    openChest_->visible = false;

    info_.build(*mainGroup_);
    bar_.build(*mainGroup_);
    game_.activeSlot = false;
    game_.getWorkOn.clear();
    retrieveSlots();
    mainGroup_->toFront();
}

// ---- The chest and the bar

bool Hud::showInventory() {
    if (!live() || shownOnce_ || held_) return false;
    shownOnce_ = true;
    // With the bar already open, the open chest stands in for the closed one; showing both would
    // put two chests on screen.
    if (!openChest_->visible) {
        closedChest_->visible = true;
        memoryMapButton_->visible = false;
    }
    homeButton_->visible = true;
    const eng::TweenOptions fadeIn{.time = kFadeInMs, .ease = eng::Ease::InOutQuad};
    for (auto* object : {&closedChest_, &homeButton_}) {
        (*object)->alpha = 0;
        game_.tweens().to(*object, {{eng::Prop::Alpha, 1}}, fadeIn);
    }
    return true;
}

void Hud::hideThings() {
    if (!live()) return;
    closedChest_->visible = false;
    homeButton_->visible = false;
    memoryMapButton_->visible = false;
    shownOnce_ = false;
}

bool Hud::caseInventory(const eng::TapEvent& event) {
    return caseInventory(event.target ? event.target->name : std::string());
}

void Hud::holdForEnding() {
    if (!live()) return;
    // Closing comes before hiding, because closeBar makes the closed chest visible again; the
    // other way round it would stay on screen through the ending.
    closeInventory();
    hideThings();
    held_ = true;
}

bool Hud::caseInventory(const std::string& targetName) {
    if (!live() || held_) return true;
    // With callVal_ at "Slot" and items up to page 3, the bar turns to page 3, so the last items
    // are in view; with a single page there is nothing to turn.
    if (callVal_ == "Slot" && bar_.lastFilledPage() > 1) bar_.showPage(bar_.lastFilledPage());
    bar_.hideBorder();
    if (targetName == kChest) {
        // The visible chest is the state: a closed one means open the bar, an open one means close
        // it. With both hidden, as after hideThings on a closed bar, neither happens.
        if (closedChest_->visible)
            openBar(true);
        else if (openChest_->visible)
            closeBar(true);
    } else if (closedChest_->visible) {
        // A pick-up or a clue opens a closed bar; an open bar stays as it is.
        openBar(false);
    }
    return true;
}

eng::TapHandler Hud::chestTap() {
    return [this](const eng::TapEvent& e) { return caseInventory(e); };
}

void Hud::showOpenChest(bool shown) {
    // The handler moves with the visibility, so after a swap only the chest on show answers taps.
    // Adding and removing use the same name, which is how removeTap finds the handler.
    openChest_->visible = shown;
    if (shown)
        openChest_->addTap(kCaseInventory, chestTap());
    else
        openChest_->removeTap(kCaseInventory);
    closedChest_->visible = !shown;
    if (!shown)
        closedChest_->addTap(kCaseInventory, chestTap());
    else
        closedChest_->removeTap(kCaseInventory);
    memoryMapButton_->visible = shown;
}

void Hud::openBar(bool hideName) {
    getInventoryPanel(1);
    showOpenChest(true);
    game_.audio.playInventory("1");
    if (hideName) bar_.hideName();
}

void Hud::closeBar(bool withSound) {
    getInventoryPanel(2);
    showOpenChest(false);
    if (withSound) game_.audio.playInventory("2");
    bar_.hideName();
}

void Hud::getInventoryPanel(int kind) {
    if (!live()) return;
    if (kind == 1) {
        if (barOpen_) return;
        bar_.slideUp();
        barOpen_ = true;
        return;
    }
    game_.getWorkOn.clear();
    game_.activeSlot = false;
    disarmSelection();
    closeItemTopPanel();
    bar_.slideDown();
    barOpen_ = false;
}

void Hud::closeInventory() {
    if (!live() || !openChest_->visible) return;
    closeBar(false);
    bar_.hideBorder();
}

void Hud::setCallVal(const std::string& value) {
    callVal_ = value;
}

void Hud::callLastSlot() {
    if (!live() || !game_.store) return;
    auto newest = game_.store->selectLastSlot();
    if (newest.empty()) return;
    bar_.addSlot(newest.front());
    if (bar_.lastFilledPage() > 1) bar_.showPage(bar_.lastFilledPage());
}

void Hud::retrieveSlots() {
    if (!live() || !game_.store) return;
    auto rows = game_.store->selectRecord();
    // The pages are cleared here only when the store has no items. With rows, addSlot works on
    // whatever the bar already holds, so deleteInventory clears the pages before it calls this.
    if (rows.empty()) bar_.clearPages();
    for (const InventoryItem& row : rows) bar_.addSlot(row);
    bar_.showPage(1);
}

void Hud::deleteInventory(const std::string& objectName) {
    if (!live() || !game_.store) return;
    // The record goes first: the bar is then rebuilt from the store, and an item still recorded
    // there would come back. The rebuild ends on page 1.
    game_.store->deleteInventoryRecord(objectName);
    bar_.clearPages();
    bar_.hideName();
    bar_.emptyLabel();
    disarmSelection();
    bar_.hideBorder();
    game_.activeSlot = false;
    retrieveSlots();
}

// ---- The selected item

bool Hud::performAction(eng::Image& slot) {
    if (!live()) return true;
    bar_.showBorderOn(slot);
    // The diary is opened instead of selected: activeSlot and getWorkOn are not set, and closing
    // the bar at the end clears what an earlier slot left in them.
    if (slot.field("name") == kDiaryItem) {
        openBook();
        closeItemTopPanel();
        bar_.hideName();
        bar_.emptyLabel();
        clearTopPanel();
        closeInventory();
        return true;
    }
    selectSlot(slot);
    return true;
}

void Hud::selectSlot(eng::Image& slot) {
    bar_.showLabel(slot.field("langName"));
    game_.getWorkOn = slot.field("name");
    game_.activeSlot = true;
    selectionShown_ = true;
    // Armed a moment later, so the tap that selects cannot end its own selection.
    game_.timers().cancel(selectionTimer_);
    selectionTimer_ = game_.timers().after(1, life_.guard([this] {
        selectionTimer_ = 0;
        if (!selectionShown_) return;
        auto step = life_.guard([this] { closeItemPanel(); });
        // Registered by name so that disarmSelection can remove it. Returning false leaves the tap
        // to the other listeners, so the same tap can also close the info panel.
        game_.engine.stage.addGlobalTap(kEndOfSelection, [step](const eng::TapEvent&) {
            step();
            return false;
        });
    }));
    clearTopPanel();
}

// Covers both stages of a selection, the timer still pending and the listener already registered,
// and is also called when neither exists.
void Hud::disarmSelection() {
    selectionShown_ = false;
    game_.timers().cancel(selectionTimer_);
    selectionTimer_ = 0;
    game_.engine.stage.removeGlobalTap(kEndOfSelection);
}

void Hud::closeItemPanel() {
    if (!live() || !selectionShown_) return;
    bar_.hideName();
    bar_.emptyLabel();
    clearTopPanel();
    bar_.hideBorder();
    // getWorkOn keeps the last item's name here, so activeSlot is what tells whether an item is
    // selected.
    game_.activeSlot = false;
    disarmSelection();
}

bool Hud::controlTap() {
    game_.log().print("Controling");
    return true;
}

// ---- Leaving the game screen

bool Hud::canChangeTo(const std::string& module) const {
    return game_.engine.scenes.isRegistered(module);
}

bool Hud::gotoHome() {
    // A change the scene manager would refuse must leave the game as it is, HUD and sound alike.
    if (!live() || held_ || !canChangeTo("main_menu")) return true;
    game_.cancelThunder();
    shownOnce_ = false;
    game_.audio.stopExtraSound();
    game_.audio.endingGameMusic();
    game_.audio.playBackground();
    // tearDown ends the HUD without destroying it, since this handler still runs inside it; from
    // then on live() is false.
    if (game_.changeScreen("main_menu", eng::Effect::CrossFade)) tearDown(true);
    return true;
}

bool Hud::openMemoryMap() {
    if (!live() || held_ || !canChangeTo("memorymap")) return true;
    game_.cancelThunder();
    game_.audio.stopExtraSound();
    // The HUD is only made transparent, not ended: its slots and state are kept, and
    // getMainGroupAlpha brings it back.
    if (game_.changeScreen("memorymap", eng::Effect::CrossFade)) mainGroup_->alpha = 0;
    return true;
}

bool Hud::getMainGroupAlpha() {
    if (!live()) return true;
    // Restores the group that openMemoryMap made transparent. The selection is dropped first, so
    // an item picked before the map is not still active afterwards.
    game_.getWorkOn.clear();
    game_.activeSlot = false;
    disarmSelection();
    closeItemTopPanel();
    bar_.putDown();
    bar_.hideName();
    mainGroup_->alpha = 1;
    return true;
}

void Hud::tearDown(bool clearGlobals) {
    if (!live()) return;
    // Ended first, so guarded steps are dead before the parts let go, and a second call, such as
    // the destructor's after gotoHome, returns at once. The shutDown calls and disarmSelection do
    // not ask live(), so they still work after it.
    life_.end();
    info_.shutDown();
    capture_.shutDown();
    disarmSelection();
    mainGroup_->removeSelf();
    if (clearGlobals) {
        game_.activeSlot = false;
        game_.getWorkOn.clear();
    }
}

// ---- The info panel

void Hud::infoPanelFunction(const std::string& text) {
    info_.infoPanelFunction(text);
}

void Hud::closeItemTopPanel() {
    info_.closeItemTopPanel();
}

void Hud::clearTopPanel() {
    info_.clearTopPanel();
}

void Hud::resetPanel() {
    if (!live()) return;
    info_.resetPanel();
    bar_.hideName();
    bar_.emptyLabel();
}

// ---- The diary and the clue capture

bool Hud::getBook(const std::string& objectName) const {
    return game_.store && !game_.store->isBook(objectName).empty();
}

void Hud::captureScene(const eng::TapEvent& event) {
    captureScene(event.target ? event.target->name : std::string());
}

void Hud::captureScene(const std::string& targetName) {
    if (!live()) return;
    // Opening the bar has to come first: it may turn to the last filled page, which the next step
    // overrides, and it adds the open chest's handler, which is taken off after that.
    if (!openChest_->visible) caseInventory(targetName);
    // The diary's slot is on page 1.
    bar_.showPage(1);
    openChest_->removeTap(kCaseInventory);
    // Until the block ends the open chest has no handler, so a tap on it cannot shut the bar
    // during the show. If a second capture replaces this one, only the second's callback runs, and
    // it puts the handler back.
    capture_.start(*mainGroup_, [this] { openChest_->addTap(kCaseInventory, chestTap()); });
}

void Hud::openBook() {
    if (live()) diary_.open(*mainGroup_);
}

bool Hud::getImagesForBook() {
    return live() ? diary_.getImagesForBook() : true;
}

bool Hud::backBookFunction() {
    return live() ? diary_.backBookFunction() : true;
}

bool Hud::forwardBookFunction() {
    return live() ? diary_.forwardBookFunction() : true;
}

bool Hud::closeBook() {
    return live() ? diary_.closeBook() : true;
}

void Hud::hideBook() {
    diary_.hideBook();
}

// ---- For the driver

std::optional<eng::Point> Hud::slotCentre(const std::string& objectName) const {
    if (!live()) return std::nullopt;
    auto slot = bar_.shownSlot(objectName);
    if (!slot || !eng::hitTestable(*slot)) return std::nullopt;
    eng::Point centre = slot->contentCentre();
    if (centre.x < 0 || centre.x > eng::kContentWidth || centre.y < 0 || centre.y > eng::kContentHeight)
        return std::nullopt;
    // Only where a tap would reach the slot first: not under the diary or a touch guard.
    auto hits = game_.engine.stage.objectsAt(centre.x, centre.y, true, false);
    if (hits.empty() || hits.front() != slot) return std::nullopt;
    return centre;
}

// ---- Building

void addChest(Game& game) {
    // The old HUD goes first, with its listeners and timers, so none of them can touch the new one.
    game.hud.reset();
    // While the constructor runs, game.hud is still null, so withHud does nothing until the new
    // HUD is complete.
    game.hud = std::make_unique<Hud>(game);
}

void withHud(Game& game, const std::function<void(Hud&)>& step) {
    if (game.hud) step(*game.hud);
}

}  // namespace game
