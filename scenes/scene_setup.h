#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/typed_state.h"
#include "languages/language_pack.h"

namespace game {

enum class SceneKind { Room, CloseUp };

// Two rows at one spot: the open state (a hotspot on) and the closed state, removed for good when
// tapped. While the closed row exists the open one is hidden.
struct DoorPair {
    std::string open;
    std::string closed;
};

// Where among the building steps a picture is drawn: under the stage rows, over them (under the back
// button), or over everything the template draws.
enum class PictureLayer { BeneathRows, OverRows, Above };

// A picture a scene shows while a status key holds a word (an opened box, a rope down the well); with
// no key it always shows. With `untilTaken...` it goes once that box says its item was taken.
struct ScenePicture {
    std::string statusKey;
    Progress word = Progress::Completed;
    std::string image;
    float x = 0, y = 0;
    PictureLayer layer = PictureLayer::BeneathRows;
    std::string leadsTo;        // a way out: tapping the picture leads to this module
    std::string leadingSound;   // and plays this
    std::string untilTakenBox;  // with untilTakenKey: the box that says "No" while the item is there
    std::string untilTakenKey;
    std::string reveals;  // a row waiting hidden under it, brought to the front with it
};

// Everything that tells one scene from another, as values. Anything not a value is an override. A
// room of the room table (core/room_table.h) gets its kind, stage key and object lines from there.
struct SceneSetup {
    std::string module;
    SceneKind kind = SceneKind::CloseUp;
    std::string stageKey;
    std::string background;
    bool backgroundCentred = false;             // at x 428 instead of 410
    std::string parent;                         // empty: a hub, which has no back button
    std::string place;                          // the list of the area's object lines, "langHallScene"
    std::map<std::string, std::string> tokens;  // hotspot token -> module
    std::vector<std::string> hiddenNames;       // rows of these names start hidden
    std::vector<DoorPair> doorPairs;
    std::vector<ScenePicture> pictures;  // drawn in this order, each at its layer

    // Deviations from the common template.
    std::string backSound = "music/footstep.mp3";
    double backVolume = 0.4;
    int backDelayMs = 0;  // the back button leaves this long after its release
    bool keepsInfoPanelOnBack = false;
    bool hotspotTakesTap = false;  // a hotspot tap goes no further
    bool hotspotClosesInventory = true;
    std::string hotspotSound;  // empty: the hotspot row's own sound
    double hotspotVolume = 0.4;
    bool hotspotClosesInfoPanel = false;
    bool hotspotKeepsListener = false;
    bool touchGuard = true;
    bool hotspotsLookOnly = false;  // every row answers as a look-only object
    bool showsHud = false;          // rooms always bring the HUD up; some close-ups too
    int hudDelayMs = 800;
    bool setsStatusNone = false;  // a close-up that sets the global status like a room
};

}  // namespace game
