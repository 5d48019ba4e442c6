/*
 * Draws a thumbnail for each stored area it knows, noting where the player's own area falls, and
 * sets the point there. The point then pulses through two tweens that start each other for as long
 * as pulsing_ holds. Closing ends the pulse, asks for the screen to resume and takes the map's
 * group down only when that change is accepted.
 */
#include "screens/memory_map_screen.h"

#include <algorithm>

#include "core/game.h"
#include "core/hud.h"
#include "core/room_table.h"
#include "core/state_store.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/tweens.h"
#include "screens/resume_point.h"

namespace game {

const std::vector<std::string_view>& MemoryMapScreen::areas() {
    static const std::vector<std::string_view> list = memoryMapPlaces();
    return list;
}

std::string MemoryMapScreen::markedArea(const std::string& gotoScene) {
    // Several rooms can share one thumbnail through mapPlace. A name with no room, or a room with
    // no place, stands for itself and is marked only if a record has that very name.
    const Room* room = findRoom(gotoScene);
    return room && !room->mapPlace.empty() ? std::string(room->mapPlace) : gotoScene;
}

eng::Point MemoryMapScreen::thumbnailAt(int n) {
    // Whole-number division picks the column before the conversion to float: n = 6 gives column 1,
    // row 1, so x = 320 and y = 176.
    return {120.0f + 200.0f * float((n - 1) / 4), 60.0f + 116.0f * float((n - 1) % 4)};
}

MemoryMapScreen::MemoryMapScreen(Game& game) : game_(game) {
    namedImage(game_, view(), "images/map/memorymap.jpg", kW / 2, kHv / 2);
    const std::string marked = markedArea(game_.gotoScene);
    std::optional<eng::Point> markAt;
    int n = 0;
    // Without a store the map opens empty, with no thumbnails and no point.
    auto records = game_.store ? game_.store->selectMemoryMap() : std::vector<MemoryMapRecord>{};
    for (const auto& record : records) {
        const auto& known = areas();
        if (std::find(known.begin(), known.end(), record.sceneName) == known.end()) {
            game_.log().print("no thumbnail for " + record.sceneName);
            continue;
        }
        // n counts drawn thumbnails only, so a skipped record leaves no gap in the grid.
        eng::Point at = thumbnailAt(++n);
        auto thumbnail = game_.display().image(view(), "images/map/" + record.sceneName + ".jpg", at.x, at.y);
        thumbnail->name = record.sceneName;
        if (record.sceneName == marked && !markAt) markAt = at;
    }
    // Placed after the loop so that the point lies over every thumbnail. With no match point_
    // stays null and nothing pulses.
    if (markAt) getPoint(*markAt);
    backBtnImg_ = game_.display().button(view(),
                                         {.normal = "images/buttons/story/closebtn.png",
                                          .pressed = "images/buttons/story/closebtnhover.png",
                                          .onRelease = [this] { backBtnFunc(); }},
                                         kW / 2 + 370, kHv / 2 + 190);
    backBtnImg_->name = "closebtn";
}

void MemoryMapScreen::getPoint(const eng::Point& at) {
    point_ = namedImage(game_, view(), "images/map/point.png", at.x, at.y);
    // Must be set before callInitial, which returns at once while it is false.
    pulsing_ = true;
    callInitial();
}

void MemoryMapScreen::callInitial() {
    if (!pulsing_) return;
    // One beat is this shrink to 0.4 in 1000 ms and the growth back to 1 in 500 ms, after which
    // callInitial starts the next.
    game_.tweens().to(point_, {{eng::Prop::XScale, 0.4f}, {eng::Prop::YScale, 0.4f}},
                      {.time = kShrinkMs, .ease = eng::Ease::InCirc, .onComplete = life_.guard([this] {
                           animatePoint();
                       })});
}

void MemoryMapScreen::animatePoint() {
    if (!pulsing_) return;
    game_.tweens().to(
        point_, {{eng::Prop::XScale, 1}, {eng::Prop::YScale, 1}},
        {.time = kGrowMs, .ease = eng::Ease::OutCirc, .onComplete = life_.guard([this] { callInitial(); })});
}

// The map closes from the moment it shows, its arriving fade included; its group goes once the
// change back is taken, so a second press finds nothing to press.
void MemoryMapScreen::backBtnFunc() {
    std::string target = resumeScreen(game_, game_.gotoScene, true);
    if (!game_.engine.scenes.isRegistered(target)) return;
    if (game_.hud) game_.hud->closeInventory();
    game_.audio.playDynamicSound("music/click.mp3", 0.4);
    if (game_.hud) game_.hud->closeItemTopPanel();
    // Lowered along with the cancel, so that neither half of the pulse can start another tween.
    pulsing_ = false;
    if (point_) game_.tweens().cancelAll(point_.get());
    // A refused change returns here with the group still up, so the close button can be pressed
    // again.
    if (!game_.changeScreen(target, eng::Effect::CrossFade)) return;
    removeGroup();
    if (game_.hud) game_.hud->getMainGroupAlpha();
}

void MemoryMapScreen::removeGroup() {
    view().removeSelf();
}

}  // namespace game
