#pragma once
#include <array>
#include <string>
#include <vector>

namespace game {

struct PuzzleRecord;

// The jungle box's lid: twelve tiles in three rows of four, each standing at 0, 90, 180 or 270
// degrees. A tap turns one tile a quarter turn clockwise; the box is solved the moment all twelve
// stand at 0, and from then on it takes no more turns.
class TileRotationRules {
public:
    static constexpr int kTiles = 12;
    using Angles = std::array<int, kTiles>;

    enum class Turn { Ignored, Turned, Solved };

    // The start angles from the stored turns "1", "2", "3" (0, 90, 180 degrees), tile 1 = a to
    // tile 12 = l. A missing record, or a turn that is none of the three, falls back to the
    // turns the world is seeded with.
    static Angles startAngles(const std::vector<PuzzleRecord>& records);
    static const Angles& seededAngles();

    explicit TileRotationRules(const Angles& start) : angles_(start) {}

    // Turns tile `tile` (1 to 12).
    Turn turn(int tile);
    int angle(int tile) const { return angles_[static_cast<size_t>(tile - 1)]; }
    bool solved() const { return solved_; }

private:
    bool allUpright() const;

    Angles angles_;
    bool solved_ = false;
};

}  // namespace game
