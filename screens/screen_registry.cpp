/*
 * Pairs each front-end screen's name with a builder and hands both to the scene manager, so a
 * screen is constructed when its builder is called, not at registration.
 */
#include "screens/screen_registry.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "engine/engine.h"
#include "screens/credits_screen.h"
#include "screens/ending_screen.h"
#include "screens/help_screen.h"
#include "screens/language_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/memory_map_screen.h"
#include "screens/options_screen.h"
#include "screens/story_screen.h"

namespace game {
namespace {

using Builder = std::function<std::shared_ptr<eng::Screen>(Game&)>;

// Gives the builders of different screen classes one common type, so they fit in one table; T
// needs a constructor that accepts a Game&.
template <class T>
Builder build() {
    return [](Game& game) { return std::make_shared<T>(game); };
}

}  // namespace

void registerScreens(Game& game) {
    const std::vector<std::pair<std::string, Builder>> screens = {
        {"main_menu", build<MainMenuScreen>()}, {"options", build<OptionsScreen>()},
        {"languages", build<LanguageScreen>()}, {"help", build<HelpScreen>()},
        {"story", build<StoryScreen>()},        {"credits", build<CreditsScreen>()},
        {"ending", build<EndingScreen>()},      {"memorymap", build<MemoryMapScreen>()},
    };
    // Each lambda copies its builder, since the table is destroyed on return, but refers to
    // `game`, which must outlive it.
    for (const auto& [name, builder] : screens)
        game.engine.scenes.registerScreen(name, [&game, builder] { return builder(game); });
}

}  // namespace game
