#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display.h"

namespace game {

class Game;
class Lifeline;

// The full-screen book that opens from the diary's slot: one page per diary entry, the newest
// shown first, with arrows to leaf back and forth. Built when opened, removed when closed.
class AdventureDiary {
public:
    static constexpr int kFadeMs = 1000;
    static constexpr double kSnapVolume = 0.4;

    AdventureDiary(Game& game, const Lifeline& life, std::function<bool()> controlTap);

    // Builds the book on top of `parent` and fades it in.
    void open(eng::Group& parent);
    bool getImagesForBook();
    bool backBookFunction();
    bool forwardBookFunction();
    bool closeBook();
    void hideBook();

    bool isOpen() const { return group_ && !group_->removed(); }

private:
    void turnTo(std::size_t page);
    void arrowsToFront();

    Game& game_;
    const Lifeline& life_;
    std::function<bool()> controlTap_;
    std::shared_ptr<eng::Group> group_;
    std::shared_ptr<eng::Image> background_, close_, back_, forward_;
    std::vector<std::shared_ptr<eng::Image>> pages_;
    std::size_t current_ = 1;
};

}  // namespace game
