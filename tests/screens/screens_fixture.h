#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/box_catalogue.h"
#include "core/game.h"
#include "core/state_store.h"
#include "engine/engine.h"
#include "screens/screen_registry.h"

// A room of the game world, standing in for the real scene modules.
class StandInRoom : public eng::Screen {
public:
    StandInRoom(eng::Engine& engine, const std::string& name) {
        auto mark = engine.display.rect(view(), 0, 0, 10, 10);
        mark->name = "room:" + name;
    }
};

// A fresh engine and game on a temporary documents folder, with the store opened and seeded, every
// front-end screen registered and a few stand-in rooms.
class ScreensTest : public ::testing::Test {
protected:
    inline static const char* const kRooms[] = {"jscene1",           "jscene2",          "hallscene",
                                                "leftcorridorscene", "midcorridorscene", "insideboatscene"};

    ScreensTest() {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("wendrel-screens-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_ / "docs");
        boot();
    }
    ~ScreensTest() override {
        shutDown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // As a player closing and opening the app again: a new engine and game on the same folder.
    void restart() {
        shutDown();
        boot();
    }

    eng::Engine& engine() { return *engine_; }
    game::Game& game() { return *game_; }
    game::StateStore& store() { return *game_->store; }

    void advance(int ms) { engine_->advance(ms); }
    // Shows a screen without an effect and lets the change finish.
    void show(const std::string& name, eng::Effect effect = eng::Effect::None) {
        ASSERT_TRUE(game_->changeScreen(name, effect)) << name;
        advance(effect == eng::Effect::None ? 100 : effect == eng::Effect::CrossFade ? 400 : 2100);
    }
    std::string screenName() { return engine_->scenes.currentName(); }
    eng::Group& view() { return engine_->scenes.current()->view(); }

    // The shown object of that name (topmost), or nothing.
    std::shared_ptr<eng::DisplayObject> find(const std::string& name) {
        return engine_->stage.find(name, false);
    }
    // A finger on the named button, as a player would press it; false when no such button shows.
    bool press(const std::string& name) {
        auto object = engine_->stage.find(name, true);
        if (!object || object->kind() != eng::ObjectKind::Button) return false;
        static_cast<eng::Button&>(*object).press();
        return true;
    }
    // A tap (finger down, up, then the tap) at the centre of the named object.
    bool tap(const std::string& name) {
        auto object = find(name);
        if (!object) return false;
        eng::Point at = object->contentCentre();
        engine_->stage.finger(at.x, at.y);
        return true;
    }

    int plays(int channel) const {
        const auto& events = engine_->audio.events();
        return int(std::count_if(events.begin(), events.end(), [channel](const eng::AudioEvent& e) {
            return e.kind == eng::AudioEvent::Play && e.channel == channel;
        }));
    }
    bool faded(int channel) const {
        const auto& events = engine_->audio.events();
        return std::any_of(events.begin(), events.end(), [channel](const eng::AudioEvent& e) {
            return e.kind == eng::AudioEvent::FadeOut && e.channel == channel;
        });
    }

    void setSettings(const std::string& music, const std::string& sound, const std::string& language) {
        game::writeBox(game_->boxes, "settings",
                       {{"music", music}, {"sound", sound}, {"language", language}});
        game_->whatLanguage();
    }
    void setProgress(const std::string& played, const std::string& scene,
                     const std::string& status = "None") {
        game::writeBox(game_->boxes, "gameProcess",
                       {{"played", played}, {"scene", scene}, {"status", status}});
    }
    std::string box(const std::string& name, const std::string& key) {
        return game::readBox(game_->boxes, name, key);
    }

private:
    void boot() {
        eng::EngineConfig config{dir_ / "assets", dir_ / "docs", 42, false};
        engine_ = std::make_unique<eng::Engine>(config);
        game_ = std::make_unique<game::Game>(*engine_);
        game_->store = std::make_unique<game::StateStore>(config.documentsDir, game_->boxes, engine_->log);
        game_->store->openDB();
        game_->store->useDatabase();
        game_->whatLanguage();
        game::registerScreens(*game_);
        for (const char* room : kRooms) {
            std::string name = room;
            eng::Engine& engine = *engine_;
            engine_->scenes.registerScreen(
                name, [&engine, name] { return std::make_shared<StandInRoom>(engine, name); });
        }
    }
    // No callback may have failed quietly on the way.
    void shutDown() {
        EXPECT_EQ(engine_->errors.count(), 0) << engine_->errors.lastMessage();
        game_.reset();
        engine_.reset();
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<game::Game> game_;
    static inline int counter_ = 0;
};
