#pragma once
#include <string>

#include "core/hud.h"
#include "engine/audio.h"
#include "languages/language_pack.h"
#include "tests/scenes/scene_harness.h"

// What the island's scene tests share: sounds asked for, the info panel's text, the status log,
// and an item used on an object the way a player does it.
class IslandHarness : public SceneHarness {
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
    std::string status(const std::string& key) {
        auto records = g().store->getStatus(key);
        return records.empty() ? std::string() : records.front().status;
    }
    void use(const std::string& item, const std::string& target) {
        select(item);
        ASSERT_TRUE(g().activeSlot) << item;
        tap(target);
        advance(50);
    }
    int vibrations() { return e().fakeDevice().vibrations; }
    // The image of the current scene drawn from that file, if any.
    std::shared_ptr<eng::DisplayObject> picture(const std::string& path) {
        auto screen = e().scenes.current();
        if (!screen) return nullptr;
        std::shared_ptr<eng::DisplayObject> found;
        for (auto& child : screen->view().children()) {
            auto image = std::dynamic_pointer_cast<eng::Image>(child);
            if (image && image->path() == path && !image->removed()) found = image;
        }
        return found;
    }
    // Position of a child in the current scene's group, bottom first; -1 when absent.
    int depthOf(const std::shared_ptr<eng::DisplayObject>& object) {
        auto& children = e().scenes.current()->view().children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i] == object) return int(i);
        return -1;
    }
    void back() {
        tap("downarrow");
        advance(1000);
    }
};
