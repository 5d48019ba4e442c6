#include "scenes/scene_template.h"

#include <algorithm>
#include <cstdlib>

#include "core/hud.h"
#include "core/state_store.h"

namespace game {
namespace {

constexpr const char* kBackImage = "images/buttons/story/downarrow.png";
constexpr const char* kBackPressed = "images/buttons/story/downarrowhover.png";
constexpr int kGuardMs = 400;
constexpr int kFadeMs = 400;
constexpr int kCaptureMs = 3000;

// Coordinates are stored as text; anything that is not a number stands at 0.
float coordinate(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? 0.0f : value;
}

}  // namespace

SceneTemplate::SceneTemplate(Game& g, SceneSetup spec) : game(g), setup_(std::move(spec)) {
    view().name = setup_.module;
}

void SceneTemplate::build() {
    if (!setup_.background.empty()) {
        auto background = game.display().image(view(), setup_.background);
        background->x = setup_.backgroundCentred ? eng::kContentWidth / 2 : eng::kContentWidth / 2 - 18;
        background->y = eng::kContentHeight / 2;
    }
    drawOverlaysBeneath();
    loadStage();
    drawOverRows();
    if (setup_.kind == SceneKind::Room || setup_.showsHud) {
        later(setup_.hudDelayMs, [this] {
            if (game.hud) game.hud->showInventory();
        });
    }
    if (setup_.kind == SceneKind::Room)
        roomEntry();
    else if (setup_.setsStatusNone)
        game.status = "None";
    if (!setup_.parent.empty()) {
        backBtnImg = game.display().button(
            view(), {.normal = kBackImage, .pressed = kBackPressed, .onRelease = [this] { backBtnFunc(); }},
            eng::kContentWidth / 2 + 310, eng::kContentHeight / 2 + 190);
    }
    drawOverlaysAbove();
    buildPuzzle();
    if (setup_.touchGuard) addGuard();
}

// ---- Building

bool SceneTemplate::hideRow(const std::vector<StageItem>&, size_t) const {
    return false;
}

void SceneTemplate::loadStage() {
    auto rows = game.store->selectStage(setup_.stageKey);
    auto has = [&](const std::string& name) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const StageItem& r) { return r.objectName == name; });
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const StageItem& row = rows[i];
        auto object =
            game.display().image(view(), row.objectPath, coordinate(row.objectX), coordinate(row.objectY));
        object->name = row.objectName;
        object->fields = {{"path", row.objectPath},
                          {"clickable", row.objectClickable},
                          {"name", row.objectName},
                          {"message", lineOf(row.objectName)},
                          {"sound", row.objectSound},
                          {"workableOn", row.objectWorkableOn},
                          {"removable", row.objectRemovable},
                          {"errorMessage", row.objectErrorMessage},
                          {"successMessage", row.objectSuccessMessage},
                          {"scene", row.objectScene}};
        StageObject* raw = object.get();
        if (row.objectScene != "None" && !setup_.hotspotsLookOnly) {
            object->addTap("changeTheScene",
                           [this, raw](const eng::TapEvent&) { return changeTheScene(*raw); });
        } else {
            object->addTap("myTapListener",
                           [this, raw](const eng::TapEvent&) { return myTapListener(*raw); });
        }
        bool hidden = std::find(setup_.hiddenNames.begin(), setup_.hiddenNames.end(), row.objectName) !=
                      setup_.hiddenNames.end();
        for (const DoorPair& pair : setup_.doorPairs)
            hidden = hidden || (row.objectName == pair.open && has(pair.closed));
        if (hidden || hideRow(rows, i + 1)) object->visible = false;
        items_.push_back(object);
        onRowLoaded(*object);
    }
}

void SceneTemplate::roomEntry() {
    saveData();
    std::string mapName = setup_.memoryMapName.empty() ? setup_.module : setup_.memoryMapName;
    if (mapName != "-") game.store->insertMemoryMaps(mapName);
}

void SceneTemplate::saveData() {
    game.status = "None";
    auto box = game.boxes.open("gameProcess");
    box.store("played", "yes");
    box.store("scene", setup_.module);
    box.store("status", game.status);
    box.save();
    game.gotoScene = setup_.module;
}

void SceneTemplate::addGuard() {
    view().insertObject(game.guard.addProtection());
    later(kGuardMs, [this] { game.guard.removeProtection(); });
}

std::string SceneTemplate::lineOf(const std::string& name) const {
    if (!setup_.place || !game.getClass) return {};
    return (game.getClass->*setup_.place)(name).value_or("");
}

// ---- Taps

bool SceneTemplate::myTapListener(StageObject& target) {
    Hud* hud = game.hud.get();
    if (game.activeSlot) {
        if (game.getWorkOn == target.field("workableOn")) {
            useItem(game.getWorkOn, target);
        } else {
            game.callErrors();
        }
        return true;
    }
    if (hud) {
        const std::string message = target.field("message");
        if (!message.empty()) hud->infoPanelFunction(message);
    }
    sound(target.field("sound"));
    if (onLook(target) || target.removed()) return true;
    if (target.field("clickable") == "Yes") {
        pickUp(target);
    } else {
        if (target.field("removable") == "Yes") removeForGood(target);
        if (hud) hud->setCallVal("");
    }
    return true;
}

void SceneTemplate::pickUp(StageObject& target) {
    target.removeTap("myTapListener");
    game.tweens().to(target.shared_from_this(), {{eng::Prop::Alpha, 0}},
                     {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
    const std::string name = target.field("name");
    game.store->deleteStageRecord(setup_.stageKey, name);
    game.store->insertRecord(name, target.field("path"), target.field("errorMessage"),
                             target.field("successMessage"));
    if (Hud* hud = game.hud.get()) {
        hud->setCallVal("Slot");
        hud->callLastSlot();
        hud->caseInventory(name);
    }
    afterPickUp(name);
}

void SceneTemplate::removeForGood(StageObject& target) {
    target.removeTap("myTapListener");
    game.tweens().to(target.shared_from_this(), {{eng::Prop::Alpha, 0}},
                     {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
    const std::string name = target.field("name");
    game.store->deleteStageRecord(setup_.stageKey, name);
    for (const DoorPair& pair : setup_.doorPairs) {
        if (pair.closed == name) {
            if (StageObject* open = item(pair.open)) open->visible = true;
        }
    }
}

bool SceneTemplate::changeTheScene(StageObject& hotspot) {
    const std::string token = hotspot.field("scene");
    sound(setup_.hotspotSound.empty() ? hotspot.field("sound") : setup_.hotspotSound, setup_.hotspotVolume);
    auto module = moduleForToken(token);
    if (!module) {
        onUnmappedToken(token, hotspot);
        return setup_.hotspotTakesTap;
    }
    if (setup_.hotspotClosesInfoPanel && game.hud) game.hud->closeItemTopPanel();
    if (setup_.hotspotClosesInventory && game.hud) game.hud->closeInventory();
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
    if (left_ || !game.changeScreen(module, effect)) return false;
    left_ = true;
    view().removeSelf();
    return true;
}

void SceneTemplate::backBtnFunc() {
    if (game.hud) game.hud->closeInventory();
    auto leave = [this] {
        sound(setup_.backSound, setup_.backVolume);
        removeGroup();
    };
    if (setup_.backDelayMs > 0)
        laterWhileHere(setup_.backDelayMs, leave);
    else
        leave();
}

void SceneTemplate::removeGroup() {
    if (!setup_.keepsInfoPanelOnBack && game.hud) game.hud->closeItemTopPanel();
    leaveTo(setup_.parent);
}

bool SceneTemplate::stillHere() const {
    return !left_ && game.engine.scenes.current().get() == this;
}

void SceneTemplate::later(int ms, std::function<void()> step) {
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

std::shared_ptr<eng::Image> SceneTemplate::addWayOut(const std::string& path, float x, float y,
                                                     const std::string& module, const std::string& soundPath,
                                                     double volume) {
    auto image = addImage(path, x, y);
    image->addTap("wayOut", [this, module, soundPath, volume](const eng::TapEvent&) {
        sound(soundPath, volume);
        if (game.hud) game.hud->closeInventory();
        leaveTo(module);
        return true;
    });
    return image;
}

void SceneTemplate::captureClue(StageObject& clue, const std::string& entry, const std::string& page,
                                const std::vector<std::pair<std::string, std::string>>& alsoDelete) {
    if (backBtnImg) backBtnImg->visible = false;
    game.store->insertAdventureBook(entry, page);
    if (game.hud) game.hud->captureScene();
    deleteRow(clue.field("name"));
    for (const auto& [stageKey, name] : alsoDelete) deleteRow(stageKey, name);
    clue.visible = false;
    later(kCaptureMs, [this] {
        if (backBtnImg) backBtnImg->visible = true;
    });
}

void SceneTemplate::showSuccess(const std::string& key) {
    if (!game.hud || !game.getClass) return;
    if (auto text = game.getClass->successMessages(key)) game.hud->infoPanelFunction(*text);
}

void SceneTemplate::deleteRow(const std::string& name) const {
    game.store->deleteStageRecord(setup_.stageKey, name);
}

void SceneTemplate::deleteRow(const std::string& stageKey, const std::string& name) const {
    game.store->deleteStageRecord(stageKey, name);
}

std::string SceneTemplate::statusOf(const std::string& key) const {
    auto records = game.store->getStatus(key);
    return records.empty() ? std::string() : records.front().status;
}

void SceneTemplate::gameSaveData(const std::string& key, const std::string& word) const {
    game.store->createStatus(key, word);
}

void SceneTemplate::sound(const std::string& path, double volume) const {
    if (!path.empty()) game.audio.playDynamicSound(path, volume);
}

}  // namespace game
