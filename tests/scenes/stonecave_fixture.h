#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/hud.h"
#include "engine/audio.h"
#include "languages/language_pack.h"
#include "tests/scenes/scene_harness.h"

// What the tests of the stone house's puzzle, the cave, the tunnel and the boat share: the sounds
// asked for, the info panel's text, and an item used on an object the way a player does it.
class LateIslandHarness : public SceneHarness {
protected:
    int plays(const std::string& path) {
        int n = 0;
        for (auto& ev : e().audio.events()) n += ev.kind == eng::AudioEvent::Play && ev.path == path;
        return n;
    }
    std::string info() {
        auto text = std::dynamic_pointer_cast<eng::Text>(e().stage.find("infoText", false));
        return text && eng::hitTestable(*text) ? text->text() : std::string();
    }
    std::string success(const std::string& key) { return g().getClass->successMessages(key).value_or("?"); }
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
    int vibrations() { return e().fakeDevice().vibrations; }
    std::vector<std::string> rows(const std::string& stageKey) {
        std::vector<std::string> names;
        for (auto& row : g().store->selectStage(stageKey)) names.push_back(row.objectName);
        return names;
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
};
