/*
 * Checks a stored resume point and returns it only when it names a registered screen outside the
 * front end, else a fallback picked by `played`.
 */
#include "screens/resume_point.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/game.h"
#include "engine/engine.h"

namespace game {
namespace {

// Registered too, but never a place to resume play.
constexpr std::array<std::string_view, 7> kFrontEndScreens = {"main_menu", "options", "languages", "help",
                                                              "credits",   "ending",  "memorymap"};

}  // namespace

std::string resumeScreen(const Game& game, const std::string& stored, bool played) {
    bool frontEnd =
        std::find(kFrontEndScreens.begin(), kFrontEndScreens.end(), stored) != kFrontEndScreens.end();
    // A stored "story" is not on the list, so it comes back unchanged even when `played` is true.
    if (!frontEnd && game.engine.scenes.isRegistered(stored)) return stored;
    return played ? "jscene1" : "story";
}

}  // namespace game
