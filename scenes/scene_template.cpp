/*
 * Builds a scene from its setup values and stored stage rows, then answers taps until the scene is
 * left. build() draws in layers and calls the overridable hooks between them. A tap on a row
 * either leads to another module or goes to the look, pick-up, remove or use-item path, which
 * changes both the picture on screen and the stored row. Hotspots, way-out pictures and the back
 * button all end in leaveTo, which lets the scene be left once. Timers hold a shared pointer to
 * the scene, so it may outlive its time on screen.
 */
#include "scenes/scene_template.h"

#include <algorithm>

#include "core/box_catalogue.h"
#include "core/hud.h"
#include "core/room_table.h"
#include "core/state_store.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/settings_box.h"
#include "engine/tweens.h"

namespace game {
namespace {

constexpr const char* kBackImage = "images/buttons/story/downarrow.png";
constexpr const char* kBackPressed = "images/buttons/story/downarrowhover.png";
// How long the touch guard stays up after the scene is built.
constexpr int kGuardMs = 400;
constexpr int kFadeMs = 400;
// How long the back button stays hidden while a clue is captured.
constexpr int kCaptureMs = 3000;

}  // namespace

// A room's scene takes its kind, the key of its rows and its object lines from the room table.
SceneSetup SceneTemplate::withRoom(SceneSetup setup) {
    // For a module in the room table, the table's values overwrite any kind, stage key or place
    // given by the scene. Other modules keep their setup unchanged.
    if (const Room* room = findRoom(setup.module)) {
        setup.kind = SceneKind::Room;
        setup.stageKey = room->stageKey;
        setup.place = std::string(room->texts);
    }
    return setup;
}

SceneTemplate::SceneTemplate(Game& g, SceneSetup setup) : game(g), setup_(withRoom(std::move(setup))) {
    view().name = setup_.module;
}

// The order of steps sets what lies over what, and later steps rely on earlier ones: a picture's
// `reveals` looks among the loaded rows, so it has an effect only in a layer drawn after
// loadStage.
void SceneTemplate::build() {
    if (!setup_.background.empty()) {
        auto background = game.display().image(view(), setup_.background);
        // The content's centre is x 428, so the usual background stands at 428 - 18 = 410.
        background->x = setup_.backgroundCentred ? eng::kContentWidth / 2 : eng::kContentWidth / 2 - 18;
        background->y = eng::kContentHeight / 2;
    }
    drawPictures(PictureLayer::BeneathRows);
    drawOverlaysBeneath();
    loadStage();
    drawPictures(PictureLayer::OverRows);
    drawOverRows();
    if (setup_.kind == SceneKind::Room || setup_.showsHud)
        later(setup_.hudDelayMs, [this] { withHud(game, [](Hud& hud) { hud.showInventory(); }); });
    if (setup_.kind == SceneKind::Room)
        roomEntry();
    else if (setup_.setsStatusNone)
        game.status = SceneStatus::None;
    // A hub gets no button, so code that touches backBtnImg tests it first.
    if (!setup_.parent.empty()) {
        backBtnImg = game.display().button(
            view(), {.normal = kBackImage, .pressed = kBackPressed, .onRelease = [this] { backBtnFunc(); }},
            eng::kContentWidth / 2 + 310, eng::kContentHeight / 2 + 190);
    }
    drawPictures(PictureLayer::Above);
    drawOverlaysAbove();
    buildPuzzle();
    // Added last, so that it covers everything drawn before it.
    if (setup_.touchGuard) addGuard();
}

// ---- Building

bool SceneTemplate::hideRow(const std::vector<StageRow>&, size_t) const {
    // By default no row is hidden this way. The number an override receives counts rows from 1,
    // not 0.
    return false;
}

void SceneTemplate::drawPictures(PictureLayer layer) {
    for (const ScenePicture& picture : setup_.pictures) {
        if (picture.layer != layer || !shows(picture)) continue;
        if (picture.leadsTo.empty())
            addImage(picture.image, picture.x, picture.y);
        else
            addWayOut(picture.image, picture.x, picture.y, picture.leadsTo, picture.leadingSound);
        if (picture.reveals.empty()) continue;
        // If the row has already been taken from the store, it was never loaded and nothing is
        // revealed.
        showOnTop(picture.reveals);
        setCallVal("");
    }
}

bool SceneTemplate::shows(const ScenePicture& picture) const {
    // The stored word must match exactly. The right corridor's door picture, for instance, appears
    // only while "midcorridorscene" reads Completed.
    if (!picture.statusKey.empty() && statusOf(picture.statusKey) != picture.word) return false;
    // Without a box name the picture has no taken test; otherwise it shows only while the box
    // still says "No".
    return picture.untilTakenBox.empty() ||
           isNo(readBox(game.boxes, picture.untilTakenBox, picture.untilTakenKey));
}

void SceneTemplate::loadStage() {
    auto rows = selectStageRows(*game.store, setup_.stageKey);
    // Looks through the whole list, so a door pair works whichever of its rows comes first.
    auto has = [&](const std::string& name) {
        return std::any_of(rows.begin(), rows.end(), [&](const StageRow& r) { return r.name == name; });
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const StageRow& row = rows[i];
        auto object = game.display().image(view(), row.path, row.x, row.y);
        object->name = row.name;
        // The tap handlers hold a plain pointer; a shared one would make the object own itself
        // through its own listener. items_ keeps the object alive for them.
        StageObject* raw = object.get();
        if (row.hotspot && !setup_.hotspotsLookOnly) {
            object->addTap("changeTheScene",
                           [this, raw](const eng::TapEvent&) { return changeTheScene(*raw); });
        } else {
            object->addTap("myTapListener",
                           [this, raw](const eng::TapEvent&) { return myTapListener(*raw); });
        }
        bool hidden = std::find(setup_.hiddenNames.begin(), setup_.hiddenNames.end(), row.name) !=
                      setup_.hiddenNames.end();
        for (const DoorPair& pair : setup_.doorPairs)
            hidden = hidden || (row.name == pair.open && has(pair.closed));
        if (hidden || hideRow(rows, i + 1)) object->visible = false;
        // items_ and rows_ run in parallel: entry i of one belongs to entry i of the other, and
        // row() depends on it. Both are filled before onRowLoaded, so an override can already look
        // up its row.
        items_.push_back(object);
        rows_.push_back(row);
        onRowLoaded(*object);
    }
}

void SceneTemplate::roomEntry() {
    saveData();
    // A room of the table puts its map place on the map; a stage of its own (a test's) its name.
    const Room* room = findRoom(setup_.module);
    if (!room)
        game.store->insertMemoryMaps(setup_.module);
    else if (room->addsToMap)
        game.store->insertMemoryMaps(room->mapPlace);
}

void SceneTemplate::saveData() {
    // Evaluating resumeStatus() for this record also sets the global status, which is how a room
    // gets its status on entry.
    writeBox(game.boxes, "gameProcess",
             {{"played", std::string(playedWord(true))},
              {"scene", setup_.module},
              {"status", std::string(wordOf(resumeStatus()))}});
    game.gotoScene = setup_.module;
}

SceneStatus SceneTemplate::resumeStatus() {
    game.status = SceneStatus::None;
    return game.status;
}

void SceneTemplate::addGuard() {
    view().insertObject(game.guard.addProtection());
    // Runs even if the scene has been left by then, so the guard does not stay up over the next
    // scene.
    later(kGuardMs, [this] { game.guard.removeProtection(); });
}

std::string SceneTemplate::lineOf(const StageObject& object) const {
    // An empty result means there is nothing to say, and showLine then leaves the info panel
    // alone.
    if (setup_.place.empty() || !game.getClass) return {};
    return game.getClass->roomLine(setup_.place, row(object).name).value_or("");
}

// ---- Taps

bool SceneTemplate::myTapListener(StageObject& target) {
    const StageRow& stageRow = row(target);
    // With a slot active the tap is an attempt to use the item, not a look. useItem runs only if
    // the item matches the row's workableOn, and its result is not used here; any other item
    // reports an error. Either way the row is not picked up.
    if (game.activeSlot) {
        if (game.getWorkOn == stageRow.workableOn) {
            useItem(game.getWorkOn, target);
        } else {
            game.callErrors();
        }
        return true;
    }
    showLine(lineOf(target));
    sound(stageRow.sound);
    // An override can finish the tap itself by returning true or by removing the object; the row
    // is then neither picked up nor removed here.
    if (onLook(target) || target.removed()) return true;
    // Clickable wins over removable: a row with both flags goes to the inventory.
    if (stageRow.clickable) {
        pickUp(target);
    } else {
        if (stageRow.removable) removeForGood(target);
        setCallVal("");
    }
    return true;
}

void SceneTemplate::pickUp(StageObject& target) {
    // The picture takes 400 ms to fade, and a second tap in that time must not add the item twice.
    target.removeTap("myTapListener");
    game.tweens().to(target.shared_from_this(), {{eng::Prop::Alpha, 0}},
                     {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
    const StageRow& stageRow = row(target);
    const std::string name = stageRow.name;
    // Only the stored record goes; this scene's copy in rows_ remains, so stageRow is still good
    // for the insert below.
    game.store->deleteStageRecord(setup_.stageKey, name);
    game.store->insertRecord(name, stageRow.path, stageRow.errorMessage, stageRow.successMessage);
    withHud(game, [&](Hud& hud) {
        hud.setCallVal("Slot");
        hud.callLastSlot();
        hud.caseInventory(name);
    });
    afterPickUp(name);
}

void SceneTemplate::removeForGood(StageObject& target) {
    target.removeTap("myTapListener");
    game.tweens().to(target.shared_from_this(), {{eng::Prop::Alpha, 0}},
                     {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
    const std::string name = row(target).name;
    game.store->deleteStageRecord(setup_.stageKey, name);
    // Tapping "Door Close" shows "Door Open" right away, while the closed picture is still fading
    // over it.
    for (const DoorPair& pair : setup_.doorPairs) {
        if (pair.closed == name) {
            if (StageObject* open = item(pair.open)) open->visible = true;
        }
    }
}

bool SceneTemplate::changeTheScene(StageObject& hotspot) {
    const StageRow& stageRow = row(hotspot);
    // An unmapped token changes no scene by itself; onUnmappedToken lets a scene give it a
    // meaning.
    const std::string token = stageRow.scene;
    sound(setup_.hotspotSound.empty() ? stageRow.sound : setup_.hotspotSound, setup_.hotspotVolume);
    auto module = moduleForToken(token);
    if (!module) {
        onUnmappedToken(token, hotspot);
        return setup_.hotspotTakesTap;
    }
    withHud(game, [this](Hud& hud) {
        if (setup_.hotspotClosesInfoPanel) hud.closeItemTopPanel();
        if (setup_.hotspotClosesInventory) hud.closeInventory();
    });
    // leaveTo takes the view down, so this pointer keeps the hotspot alive for the removeTap after
    // it. If the change is refused the listener stays, and the player can tap again.
    auto keep = hotspot.shared_from_this();
    if (leaveTo(*module) && !setup_.hotspotKeepsListener) hotspot.removeTap("changeTheScene");
    return setup_.hotspotTakesTap;
}

std::optional<std::string> SceneTemplate::moduleForToken(const std::string& token) const {
    auto it = setup_.tokens.find(token);
    if (it == setup_.tokens.end()) return std::nullopt;
    return it->second;
}

bool SceneTemplate::useItem(const std::string&, StageObject&) {
    return false;
}
bool SceneTemplate::onLook(StageObject&) {
    return false;
}
void SceneTemplate::onRowLoaded(StageObject&) {}
void SceneTemplate::afterPickUp(const std::string&) {}
void SceneTemplate::onUnmappedToken(const std::string&, StageObject&) {}

// ---- Leaving

bool SceneTemplate::leaveTo(const std::string& module, eng::Effect effect) {
    // left_ is set only after the change is accepted: a refused change can be tried again, while a
    // second tap after a successful one does nothing.
    if (left_ || !game.changeScreen(module, effect)) return false;
    left_ = true;
    view().removeSelf();
    return true;
}

void SceneTemplate::backBtnFunc() {
    closeInventory();
    // The step is heard only when the scene is really left.
    auto leave = [this] {
        if (removeGroup()) sound(setup_.backSound, setup_.backVolume);
    };
    // If a hotspot has led away during the delay, the back step is dropped.
    if (setup_.backDelayMs > 0)
        laterWhileHere(setup_.backDelayMs, leave);
    else
        leave();
}

bool SceneTemplate::removeGroup() {
    // The panel closes before the change is tried, so it closes even when the change is refused.
    if (!setup_.keepsInfoPanelOnBack) withHud(game, [](Hud& hud) { hud.closeItemTopPanel(); });
    return leaveTo(setup_.parent);
}

bool SceneTemplate::stillHere() const {
    // Both tests are needed: a scene may have given way to another screen without having passed
    // through leaveTo.
    return !left_ && game.engine.scenes.current().get() == this;
}

void SceneTemplate::later(int ms, std::function<void()> step) {
    // Holding the scene keeps the `this` inside the step valid until the timer fires. The step
    // runs even after the scene is left; laterWhileHere is for steps that must not.
    auto self = shared_from_this();
    game.timers().after(ms, [self, step = std::move(step)] { step(); });
}

void SceneTemplate::laterWhileHere(int ms, std::function<void()> step) {
    auto self = shared_from_this();
    game.timers().after(ms, [self, this, step = std::move(step)] {
        if (stillHere()) step();
    });
}

// ---- Tools

const StageRow& SceneTemplate::row(const StageObject& object) const {
    // An object the scene does not know gets this shared default row instead of a null. Other
    // results point into rows_ or hotspots_, so adding an entry later may invalidate them.
    static const StageRow kNoRow;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &object) return rows_[i];
    for (const auto& [hotspot, hotspotRow] : hotspots_)
        if (hotspot.get() == &object) return hotspotRow;
    return kNoRow;
}

StageObject* SceneTemplate::item(const std::string& name) const {
    for (auto& object : items_)
        if (object->name == name && !object->removed()) return object.get();
    return nullptr;
}

void SceneTemplate::showOnTop(const std::string& name) {
    if (StageObject* object = item(name)) {
        object->visible = true;
        object->toFront();
    }
}

void SceneTemplate::hideItem(const std::string& name) {
    if (StageObject* object = item(name)) object->visible = false;
}

std::shared_ptr<eng::Image> SceneTemplate::addImage(const std::string& path, float x, float y) {
    return game.display().image(view(), path, x, y);
}

std::shared_ptr<StageObject> SceneTemplate::addHotspot(const std::string& path, float x, float y,
                                                       const std::string& name, const std::string& token) {
    auto image = addImage(path, x, y);
    image->name = name;
    // The row is made up here and has no stored record; it lets changeTheScene treat a coded
    // hotspot like a loaded one.
    hotspots_.emplace_back(image, StageRow{.name = name, .hotspot = true, .scene = token});
    StageObject* raw = image.get();
    image->addTap("changeTheScene", [this, raw](const eng::TapEvent&) { return changeTheScene(*raw); });
    return image;
}

std::shared_ptr<eng::Image> SceneTemplate::addWayOut(const std::string& path, float x, float y,
                                                     const std::string& module, const std::string& soundPath,
                                                     double volume) {
    auto image = addImage(path, x, y);
    // Unlike a hotspot, this exit needs no token, and it takes the tap even when the change is
    // refused.
    image->addTap("wayOut", [this, module, soundPath, volume](const eng::TapEvent&) {
        sound(soundPath, volume);
        closeInventory();
        leaveTo(module);
        return true;
    });
    return image;
}

void SceneTemplate::captureClue(StageObject& clue, const std::string& entry, const std::string& page,
                                const std::vector<std::pair<std::string, std::string>>& alsoDelete) {
    if (backBtnImg) backBtnImg->visible = false;
    game.store->insertAdventureBook(entry, page);
    withHud(game, [](Hud& hud) { hud.captureScene(); });
    // Deletes the record so the clue does not load on the next visit; hiding it below deals with
    // the present one. alsoDelete does the same for rows of other stages.
    deleteRow(row(clue).name);
    for (const auto& [stageKey, name] : alsoDelete) deleteRow(stageKey, name);
    clue.visible = false;
    later(kCaptureMs, [this] {
        if (backBtnImg) backBtnImg->visible = true;
    });
}

void SceneTemplate::showSuccess(const std::string& key) {
    if (!game.getClass) return;
    // A key without a text shows nothing.
    if (auto text = game.getClass->successMessages(key))
        withHud(game, [&](Hud& hud) { hud.infoPanelFunction(*text); });
}

void SceneTemplate::showLine(const std::string& text) {
    if (!text.empty()) withHud(game, [&](Hud& hud) { hud.infoPanelFunction(text); });
}

void SceneTemplate::setCallVal(const std::string& value) {
    withHud(game, [&](Hud& hud) { hud.setCallVal(value); });
}

void SceneTemplate::closeInventory() {
    withHud(game, [](Hud& hud) { hud.closeInventory(); });
}

void SceneTemplate::deleteInventory(const std::string& item) {
    withHud(game, [&](Hud& hud) { hud.deleteInventory(item); });
}

void SceneTemplate::deleteRow(const std::string& name) const {
    // Changes the store only: the picture on screen stays until the caller hides it.
    game.store->deleteStageRecord(setup_.stageKey, name);
}

void SceneTemplate::deleteRow(const std::string& stageKey, const std::string& name) const {
    game.store->deleteStageRecord(stageKey, name);
}

Progress SceneTemplate::statusOf(const std::string& key) const {
    return readProgress(*game.store, key);
}

void SceneTemplate::gameSaveData(const std::string& key, Progress word) const {
    writeProgress(*game.store, key, word);
}

void SceneTemplate::markTaken(const std::string& box, const std::string& key) const {
    // After this a picture waiting on the same box and key no longer passes shows().
    writeBox(game.boxes, box, {{key, std::string(yesNo(true))}});
}

bool SceneTemplate::inDiary(const std::string& entry) const {
    return game.store && !game.store->isBook(entry).empty();
}

void SceneTemplate::sound(const std::string& path, double volume) const {
    // An empty path means silence, so rows and exits without a sound need no test of their own.
    if (!path.empty()) game.audio.playDynamicSound(path, volume);
}

}  // namespace game
