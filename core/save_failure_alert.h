#pragma once
#include <set>
#include <string>

#include "core/save_fault.h"

namespace game {

class Game;

// Tells the player, with the device's native alert in the active language, that progress cannot be
// saved and why: once for each cause while it lasts, not at every step that fails for it, and again
// when it starts anew after everything was saved. A saved game that could not be read and was kept
// aside is told too, by the name it was kept under.
class SaveFailureAlert {
public:
    explicit SaveFailureAlert(Game& game) : game_(game) {}

    void tell(SaveFault fault);
    void tellSetAside(const std::string& name);
    // Everything is saved again: a cause that starts now is told again.
    void caughtUp() { told_.clear(); }
    // Listens to the state store and the settings boxes of the game.
    static void attach(Game& game);

private:
    std::string text(const std::string& key) const;

    Game& game_;
    std::set<SaveFault> told_;
};

}  // namespace game
