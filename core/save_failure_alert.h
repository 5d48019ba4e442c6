#pragma once
#include <set>

#include "core/save_fault.h"

namespace game {

class Game;

// Tells the player, with the device's native alert in the active language, that progress cannot be
// saved and why: once for each cause in a session, not at every step that fails for it.
class SaveFailureAlert {
public:
    explicit SaveFailureAlert(Game& game) : game_(game) {}

    void tell(SaveFault fault);
    // Listens to the state store and the settings boxes of the game.
    static void attach(Game& game);

private:
    Game& game_;
    std::set<SaveFault> told_;
};

}  // namespace game
