#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/easing.h"
#include "engine/errors.h"
#include "engine/timers.h"

namespace eng {

enum class Prop { X, Y, Alpha, XScale, YScale, Rotation, Width, Height };

struct TweenOptions {
    int time = 500;
    Ease ease = Ease::Linear;
    int delay = 0;
    int iterations = 1;  // each iteration starts again from the starting values
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

// Tweens of numeric properties on virtual time. A new tween of a property replaces an older one of
// the same property on the same object, which ends without its completion. A tween whose object
// was removed changes nothing, but its completion still comes.
class Tweens {
public:
    Tweens(ErrorDispatcher& errors, const Timers& clock) : errors_(errors), clock_(clock) {}

    TweenId to(const std::shared_ptr<DisplayObject>& object, std::vector<std::pair<Prop, float>> targets,
               TweenOptions options);
    void cancel(TweenId id);
    // Cancels every tween of one object (without completions).
    void cancelAll(const DisplayObject* object);
    bool active(TweenId id) const;
    size_t running() const { return tweens_.size(); }
    // When the next change is due: now while one is under way, the start of the next delayed one
    // otherwise, -1 when there is none.
    std::int64_t nextDue() const;

    void step(std::int64_t now);

    static float get(const DisplayObject& object, Prop prop);
    static void set(DisplayObject& object, Prop prop, float value);

private:
    struct Track {
        Prop prop;
        float from, to;
    };
    struct Entry {
        TweenId id;
        std::weak_ptr<DisplayObject> object;
        const DisplayObject* raw;
        std::vector<Track> tracks;
        TweenOptions options;
        std::int64_t start;
        bool started = false;
    };
    ErrorDispatcher& errors_;
    std::vector<Entry> tweens_;
    const Timers& clock_;
    TweenId next_ = 1;
};

}  // namespace eng
