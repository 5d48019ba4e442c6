/*
 * Tracks the angles of the twelve lid tiles, from the stored or seeded start to the turn that
 * brings the last one upright.
 */
#include "scenes/tile_rotation_rules.h"

#include <algorithm>

#include "core/state_store.h"

namespace game {
namespace {

// -1 for a turn that names no angle.
int angleOfTurn(const std::string& turn) {
    if (turn == "1") return 0;
    if (turn == "2") return 90;
    if (turn == "3") return 180;
    return -1;
}

}  // namespace

const TileRotationRules::Angles& TileRotationRules::seededAngles() {
    // Tiles 3 and 6 start upright. A tile at 90 needs three taps (180, 270, 0) and one at 180
    // needs two, so this start takes 28 taps at the least.
    static const Angles seeded{90, 90, 0, 90, 90, 0, 90, 180, 90, 90, 90, 180};
    return seeded;
}

TileRotationRules::Angles TileRotationRules::startAngles(const std::vector<PuzzleRecord>& records) {
    Angles angles = seededAngles();
    if (records.empty()) return angles;
    const PuzzleRecord& r = records.front();
    const std::array<const std::string*, kTiles> turns{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f,
                                                       &r.g, &r.h, &r.i, &r.j, &r.k, &r.l};
    for (size_t n = 0; n < turns.size(); ++n) {
        int angle = angleOfTurn(*turns[n]);
        // The seeds are already in place, so an unknown turn such as "7" for tile 4 leaves it at
        // its seeded 90.
        if (angle >= 0) angles[n] = angle;
    }
    return angles;
}

TileRotationRules::Turn TileRotationRules::turn(int tile) {
    if (solved_ || tile < 1 || tile > kTiles) return Turn::Ignored;
    int& angle = angles_[static_cast<size_t>(tile - 1)];
    // The remainder brings 270 + 90 back to 0, the one value allUpright accepts.
    angle = (angle + 90) % 360;
    if (!allUpright()) return Turn::Turned;
    solved_ = true;
    return Turn::Solved;
}

bool TileRotationRules::allUpright() const {
    return std::all_of(angles_.begin(), angles_.end(), [](int a) { return a == 0; });
}

}  // namespace game
