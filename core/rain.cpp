/*
 * Lays out slanted streaks above the screen and, while resumed, moves them a step each frame until
 * they pass the floor line and return to their starts. create stores the geometry that rainHandler
 * uses; the group is held weakly, so the rain does not keep a screen alive.
 */
#include "core/rain.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace game {
namespace {
const std::string kFrameKey = "rain";
}

// The content size is taken once: the streaks are laid out for the area the game was started on.
Rain::Rain(eng::Engine& engine)
    : engine_(engine), contentWidth_(eng::kContentWidth), contentHeight_(eng::kContentHeight) {}

Rain::~Rain() {
    // The frame callback captures this, so it must be gone before the object is.
    pause();
}

void Rain::create(eng::Group& group, const RainParams& params) {
    auto handle = std::static_pointer_cast<eng::Group>(group.shared_from_this());
    // Starts are keyed by address, so those of another or a destroyed group are dropped; creating
    // again on the same group adds to its streaks.
    if (group_.lock() != handle) starts_.clear();
    group_ = handle;
    direction_ = params.toRight ? 1 : -1;
    radians_ = params.angle * std::numbers::pi / 180.0;
    speed_ = params.speed;
    floorLine_ = contentHeight_ - params.floor;
    length_ = params.length;

    const double lean = direction_ * length_ * std::cos(radians_);
    for (int i = 1; i <= params.count; ++i) {
        int r = engine_.random.between(1, static_cast<int>(contentHeight_) + 100);
        double x = 20.0 * i - direction_ * contentWidth_ * std::cos(radians_);
        // The random part staggers the streaks, all starting at least 151 above the top edge.
        double y = -150.0 - r;
        auto drop = engine_.display.line(group, float(x), float(y), float(x + lean), float(y + length_));
        drop->name = kDropName;
        drop->strokeWidth = params.width;
        drop->alpha = params.alpha;
        drop->color = {params.color, params.color, params.color};
        drop->x = float(x);
        drop->y = float(y);
        starts_[drop.get()] = {float(x), float(y)};
    }
}

void Rain::resume() {
    engine_.frames.add(kFrameKey, [this] { rainHandler(); });
}

void Rain::pause() {
    engine_.frames.remove(kFrameKey);
}

bool Rain::falling() const {
    return engine_.frames.has(kFrameKey);
}

void Rain::rainHandler() {
    auto group = group_.lock();
    if (!group) return;
    // With the defaults a streak moves about 4.8 to the left and 14 down per frame, which is along
    // its own slant.
    const float stepX = float(direction_ * length_ * std::cos(radians_) * speed_);
    const float stepY = float(length_ * speed_);
    for (const auto& child : group->children()) {
        if (child->name != kDropName) continue;
        // The test precedes the move, so a streak may overshoot the line by up to one step and is
        // put back on the next frame.
        if (child->y < floorLine_) {
            child->x += stepX;
            child->y += stepY;
            continue;
        }
        auto start = starts_.find(child.get());
        if (start == starts_.end()) continue;
        child->x = start->second.x;
        child->y = start->second.y;
    }
}

}  // namespace game
