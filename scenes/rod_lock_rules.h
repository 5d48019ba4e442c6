#pragma once
#include <array>

namespace game {

// The bathroom box's four rods. A tap raises a rod one level, and from the top level (4) it drops
// back to 1. The panel opens when the rods stand at 3, 1, 4, 2 while the diary holds the rod
// clue; the test runs only at a tap, and once open the rods no longer move.
class RodLockRules {
public:
    static constexpr int kRods = 4;
    static constexpr int kTopLevel = 4;
    using Levels = std::array<int, kRods>;
    static constexpr Levels kAnswer{3, 1, 4, 2};

    // The centre of a rod at `level`: each level stands 22 units higher than the one below, so
    // the rod, stretched to `level` times its height, keeps its foot where it was.
    static constexpr float heightOf(int level) { return 346.0f - 22.0f * float(level - 1); }

    // Raises rod `rod` (1..4); true when this tap opened the panel.
    bool raise(int rod, bool haveClue);
    // Every rod back to level 1 (leaving with the panel shut). Nothing moves once open.
    void drop();
    // The panel was opened on an earlier visit: the rods stand at the answer for good.
    void setOpen();
    int level(int rod) const { return levels_.at(rod - 1); }
    const Levels& levels() const { return levels_; }
    bool open() const { return open_; }

private:
    Levels levels_{1, 1, 1, 1};
    bool open_ = false;
};

}  // namespace game
