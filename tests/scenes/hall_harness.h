#pragma once
#include <string>

#include "tests/scenes/scene_harness.h"

// What the tests of the house's ground and upper floor read besides the common harness: lines,
// the loudness an effect was asked at, boxes and the memory map.
class HouseHarness : public SceneHarness {
protected:
    std::string line(std::string_view list, const std::string& name) {
        return g().pack().roomLine(list, name).value_or("");
    }
    // The volume the effects channel was set to for the last play of `path`; -1 if never played.
    float effectVolume(const std::string& path) {
        float volume = -1;
        bool after = false;
        for (auto& ev : e().audio.events()) {
            if (ev.channel != 9) continue;
            if (ev.kind == eng::AudioEvent::Play)
                after = ev.path == path;
            else if (ev.kind == eng::AudioEvent::SetVolume && after)
                volume = ev.volume;
        }
        return volume;
    }
    // Rooms that are reached from here but built in other places of the tree: a plain screen
    // stands in when nothing is registered under that name.
    void standIn(const std::string& module) {
        if (!e().scenes.isRegistered(module))
            e().scenes.registerScreen(module, [] { return std::make_shared<eng::Screen>(); });
    }
    int diaryRows(const std::string& entry) { return int(g().store->isBook(entry).size()); }
    std::string box(const std::string& name, const std::string& key) {
        return g().boxes.read(name, key).value_or("");
    }
    bool onMemoryMap(const std::string& scene) { return !g().store->selectMemoryMapOnScene(scene).empty(); }
    // Taps, then lets the cross-fade run out.
    void go(const std::string& name) {
        tap(name);
        advance(400);
    }
};
