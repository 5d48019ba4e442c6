#pragma once
#include <functional>
#include <memory>

#include "engine/display.h"
#include "engine/timers.h"

namespace game {

class Game;
class Lifeline;

// The short show that tells the player a clue went into the diary: a book being written in, a
// "copied" label, the writing sound, and a touch guard that blocks every tap for 3000 ms. The
// sprite and the label fade out 1000 ms after the sprite's sequence ends and are then removed.
class ClueCapture {
public:
    static constexpr int kBlockMs = 3000;
    static constexpr int kFadeMs = 1000;
    static constexpr int kHoldAfterSequenceMs = 1000;
    static constexpr double kWritingVolume = 0.7;

    ClueCapture(Game& game, const Lifeline& life);

    // Plays a capture on top of `parent`; `unblocked` runs when the 3000 ms block ends. A capture
    // still showing its objects makes way for the new one at once.
    void start(eng::Group& parent, std::function<void()> unblocked);
    // The HUD goes: pending steps are dropped.
    void shutDown();

private:
    struct Run {
        std::shared_ptr<eng::Sprite> sprite;
        std::shared_ptr<eng::Image> image;
        std::weak_ptr<eng::Group> guard;
        std::function<void()> unblocked;
        eng::TimerId fadeTimer = 0;
        eng::TimerId blockTimer = 0;
    };
    void spriteListener(const std::shared_ptr<Run>& run);
    void timerOverForTransition(const std::shared_ptr<Run>& run);
    void closeInstance(const std::shared_ptr<Run>& run);
    void removeEventsProtection(const std::shared_ptr<Run>& run);
    void dropPrevious();

    Game& game_;
    const Lifeline& life_;
    std::shared_ptr<Run> run_;
};

}  // namespace game
