#pragma once
#include <memory>
#include <utility>

namespace game {

// Tells the HUD's delayed steps (timers, tween completions, sprite events) whether their HUD is
// still there. A step wrapped by `guard` does nothing once the HUD has ended or been destroyed, so
// no timer of a removed HUD can reach its objects or its members.
class Lifeline {
public:
    bool alive() const { return *alive_; }
    void end() { *alive_ = false; }

    template <class Step>
    auto guard(Step step) const {
        return [weak = std::weak_ptr<bool>(alive_), step = std::move(step)] {
            auto alive = weak.lock();
            if (alive && *alive) step();
        };
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
