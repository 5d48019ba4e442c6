#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/hud.h"
#include "core/state_store.h"
#include "engine/engine.h"
#include "engine/settings_box.h"
#include "scenes/scene_registry.h"

// A fresh game on a temporary folder: the store seeded, the scenes registered, the HUD built.
// Scene tests drive it as a player would: enter a scene, tap objects and slots, let time pass.
class SceneHarness : public ::testing::Test {
protected:
    SceneHarness() {
        dir_ = std::filesystem::temp_directory_path() /
               ("wendrel-scene-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_ / "docs");
        eng::EngineConfig config{assetRoot(), dir_ / "docs", 7, false};
        engine_ = std::make_unique<eng::Engine>(config);
        game_ = std::make_unique<game::Game>(*engine_);
        game_->store->openDB();
        game_->store->useDatabase();
        game_->audio.getData();
        game::registerScenes(*game_);
        for (const char* screen : {"main_menu", "memorymap", "story", "credits", "ending"}) {
            if (!engine_->scenes.isRegistered(screen))
                engine_->scenes.registerScreen(screen, [] { return std::make_shared<eng::Screen>(); });
        }
        game::addChest(*game_);
        // As a room that was entered before would have: the chest is up.
        game_->hud->showInventory();
    }
    ~SceneHarness() override {
        game_.reset();
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::filesystem::path assetRoot() {
#ifdef WENDREL_BINARY_DIR
        return WENDREL_BINARY_DIR;
#else
        return ".";
#endif
    }

    game::Game& g() {
        return *game_;
    }
    eng::Engine& e() {
        return *engine_;
    }

    // Enters a scene as a change of screen would, and lets the change, the guard and the HUD's
    // fade-in run out.
    void enter(const std::string& module) {
        advance(2100);
        ASSERT_TRUE(e().scenes.show(module, eng::Effect::None)) << module;
        advance(2000);
    }
    void advance(int ms) {
        while (ms > 0) {
            int step = std::min(ms, 16);
            e().advance(step);
            ms -= step;
        }
    }
    // A finger on the topmost shown object of that name.
    void tap(const std::string& name) {
        auto object = e().stage.find(name, true);
        ASSERT_TRUE(object) << "nothing tappable named \"" << name << "\"";
        eng::Point p = object->contentCentre();
        e().stage.finger(p.x, p.y);
    }
    void tapAt(float x, float y) {
        e().stage.finger(x, y);
    }
    void slot(const std::string& item) {
        ASSERT_TRUE(g().hud);
        auto p = g().hud->slotCentre(item);
        if (!p) {
            // The bar may be closed: open it with the chest first.
            tap("chest");
            advance(600);
            p = g().hud->slotCentre(item);
        }
        ASSERT_TRUE(p) << "no slot for \"" << item << "\"";
        e().stage.finger(p->x, p->y);
        advance(50);
    }
    // Selects an item the way a player does: its slot.
    void select(const std::string& item) {
        slot(item);
    }
    std::string screenName() const {
        return engine_->scenes.currentName();
    }

    // Puts an item into the inventory directly (as an earlier room would have) and rebuilds the bar.
    void give(const std::string& item, const std::string& path) {
        g().store->insertRecord(item, path, "No Message", "No Message");
        g().hud->setCallVal("Slot");
        g().hud->callLastSlot();
    }
    void addDiary(const std::string& entry, const std::string& page = "images/adventurebook/page.png") {
        g().store->insertAdventureBook(entry, page);
    }
    bool hasItem(const std::string& item) {
        for (auto& row : g().store->selectRecord())
            if (row.objectName == item) return true;
        return false;
    }
    bool hasRow(const std::string& stageKey, const std::string& name) {
        for (auto& row : g().store->selectStage(stageKey))
            if (row.objectName == name) return true;
        return false;
    }
    bool hasDiary(const std::string& entry) {
        return !g().store->isBook(entry).empty();
    }
    bool shown(const std::string& name) {
        auto object = e().stage.find(name, false);
        return object && eng::hitTestable(*object);
    }
    // A stage item or image of the current scene (slots in the HUD may share an item's name).
    std::shared_ptr<eng::DisplayObject> inScene(const std::string& name) {
        auto screen = e().scenes.current();
        return screen ? screen->view().findDescendant(name) : nullptr;
    }
    bool shownInScene(const std::string& name) {
        auto object = inScene(name);
        return object && eng::hitTestable(*object);
    }
    std::string lastEffect() const {
        return engine_->audio.pathOn(9);
    }
    // How often a sound was started.
    int plays(const std::string& path) {
        int n = 0;
        for (auto& ev : e().audio.events()) n += ev.kind == eng::AudioEvent::Play && ev.path == path;
        return n;
    }
    // The text the info panel shows now, or empty while it is hidden.
    std::string info() {
        auto text = std::dynamic_pointer_cast<eng::Text>(e().stage.find("infoText", false));
        return text && eng::hitTestable(*text) ? text->text() : std::string();
    }
    std::string success(const std::string& key) {
        return g().pack().successMessages(key).value_or("?");
    }
    std::string status(const std::string& key) {
        auto records = g().store->getStatus(key);
        return records.empty() ? std::string() : records.front().status;
    }
    int vibrations() {
        return e().fakeDevice().vibrations;
    }
    // An item used on an object the way a player does it: its slot, then the object.
    void use(const std::string& item, const std::string& target) {
        select(item);
        ASSERT_TRUE(g().activeSlot) << item;
        tap(target);
        advance(50);
    }
    // The same at a point of the target (where the open bar covers part of it).
    void useAt(const std::string& item, float x, float y) {
        select(item);
        ASSERT_TRUE(g().activeSlot) << item;
        tapAt(x, y);
        advance(50);
    }
    // The image of the current scene drawn from that file, if any.
    std::shared_ptr<eng::Image> picture(const std::string& path) {
        auto screen = e().scenes.current();
        if (!screen) return nullptr;
        std::shared_ptr<eng::Image> found;
        for (auto& child : screen->view().children()) {
            auto image = std::dynamic_pointer_cast<eng::Image>(child);
            if (image && image->path() == path && !image->removed()) found = image;
        }
        return found;
    }
    void back() {
        tap("downarrow");
        advance(1000);
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<game::Game> game_;
    static inline int counter_ = 0;
};
