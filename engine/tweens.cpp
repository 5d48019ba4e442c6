/*
 * Moves numeric properties of display objects from their current values to targets over virtual
 * time. A new tween takes its start from the shared clock and pushes out older tracks for the same
 * object and property; step then works out every value afresh from the elapsed time, so uneven or
 * skipped steps do not add up to an error. An entry without tracks is a finished or replaced one,
 * and the erasing passes rely on that mark. Completions are gathered during a step and run only
 * after the list has been cleaned up. The times passed to step must lie on the same timeline as
 * the clock.
 */
#include "engine/tweens.h"

#include <algorithm>

namespace eng {

// Reads the live value, which step uses as the starting point of a track. Width and height can be
// read from any object here, although set changes them only on images.
float Tweens::get(const DisplayObject& o, Prop prop) {
    switch (prop) {
        case Prop::X:
            return o.x;
        case Prop::Y:
            return o.y;
        case Prop::Alpha:
            return o.alpha;
        case Prop::XScale:
            return o.xScale;
        case Prop::YScale:
            return o.yScale;
        case Prop::Rotation:
            return o.rotation;
        case Prop::Width:
            return o.width();
        case Prop::Height:
            return o.height();
    }
    // Reached only by a value outside the enumeration, as every named property returns above.
    return 0;
}

// Writes the value straight into the object and works without any tween, so it can also be called
// directly to apply a property at once.
void Tweens::set(DisplayObject& o, Prop prop, float value) {
    switch (prop) {
        case Prop::X:
            o.x = value;
            break;
        case Prop::Y:
            o.y = value;
            break;
        case Prop::Alpha:
            // Holds alpha within 0 to 1, so an interpolated value of 1.2 is stored as 1.
            o.alpha = std::clamp(value, 0.0f, 1.0f);
            break;
        case Prop::XScale:
            o.xScale = value;
            break;
        case Prop::YScale:
            o.yScale = value;
            break;
        case Prop::Rotation:
            o.rotation = value;
            break;
        case Prop::Width:
        case Prop::Height:
            // Only an image has a size that can be set; for other kinds a width or height is
            // silently ignored. The kind test is also what makes the cast below valid.
            if (o.kind() == ObjectKind::Image) {
                auto& image = static_cast<Image&>(o);
                // setSize takes both sides, so the side not being changed is passed back as it is.
                // When one tween has both width and height, the second track reads the size the
                // first has just written and keeps it.
                Size s = image.size();
                if (prop == Prop::Width)
                    image.setSize(value, s.h);
                else
                    image.setSize(s.w, value);
            }
            break;
    }
}

// Registers the tween without touching the object; the first change comes from step once the delay
// is over. Older tracks for the same properties are dropped right away, even when the new tween
// has a delay, so the property rests at its present value until then. The object must not be null
// if anything is to move.
TweenId Tweens::to(const std::shared_ptr<DisplayObject>& object, std::vector<std::pair<Prop, float>> targets,
                   TweenOptions options) {
    TweenId id = next_++;
    // The weak pointer lets the object die while its tween is pending. The raw pointer only serves
    // to compare identity and is never dereferenced, so it may outlive the object.
    Entry entry{id, object, object.get(), {}, std::move(options), clock_.now(), false};
    // The 0 is a placeholder: step fills in the starting value when the tween really begins.
    for (auto& [prop, value] : targets) entry.tracks.push_back({prop, 0, value});
    // At least one pass, so that a count of 0 or less still reaches the target and completes.
    entry.options.iterations = std::max(entry.options.iterations, 1);
    // A time of 0 is allowed and makes the tween jump to its end on the first step after the
    // delay.
    entry.options.time = std::max(entry.options.time, 0);
    // The older tween of the same property gives way.
    for (auto& other : tweens_) {
        // Only the shared properties are taken away. If an older tween moves X and Y and the new
        // one moves X, the older one goes on with Y and still runs its completion at its own end.
        if (other.raw != object.get()) continue;
        std::erase_if(other.tracks, [&](const Track& t) {
            return std::any_of(entry.tracks.begin(), entry.tracks.end(),
                               [&](const Track& n) { return n.prop == t.prop; });
        });
    }
    // An older tween that lost its last track is dropped here, and its completion goes with it.
    std::erase_if(tweens_, [](const Entry& e) { return e.tracks.empty(); });
    tweens_.push_back(std::move(entry));
    return id;
}

// Leaves the object at the values last written and drops the completion. An id that is no longer
// in the list is ignored.
void Tweens::cancel(TweenId id) {
    std::erase_if(tweens_, [&](const Entry& e) { return e.id == id; });
}

// Compares addresses only, so the pointer is not followed.
void Tweens::cancelAll(const DisplayObject* object) {
    std::erase_if(tweens_, [&](const Entry& e) { return e.raw == object; });
}

// A delayed tween counts as active before its first change. Within its own completion it no longer
// does, because step erases finished entries first.
bool Tweens::active(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Entry& e) { return e.id == id; });
}

// A tween already under way has its start in the past, so the max lifts it to the current time. At
// clock 300, one begun at 100 gives 300, while one starting at 200 with delay 400 gives 600; the
// result is 300.
std::int64_t Tweens::nextDue() const {
    std::int64_t best = -1;
    for (const Entry& e : tweens_) {
        std::int64_t begin = std::max(e.start + e.options.delay, clock_.now());
        if (best < 0 || begin < best) best = begin;
    }
    return best;
}

// Brings each tween whose delay is over to the state it has at the given time, however long ago
// the last step was. Tweens are handled in the order they were started, and their completions
// follow in that same order.
void Tweens::step(std::int64_t now) {
    // Completions may start or cancel tweens, which would invalidate the loop over the list, so
    // they are collected first. Once collected, a completion runs even if an earlier one cancels
    // its tween.
    std::vector<std::function<void()>> completions;
    bool anyFinished = false;
    // Setting properties calls nothing back, so the list stays as it is until the completions run.
    for (Entry& e : tweens_) {
        // Elapsed time counts from the planned beginning and not from the first step that sees it.
        // With start 0, delay 100 and time 500, a first step at 600 finds 500 ms elapsed and
        // finishes the tween at once.
        std::int64_t begin = e.start + e.options.delay;
        if (now < begin) continue;
        // Holds the object alive while its properties are written; the result is null when the
        // object is already gone.
        auto object = e.object.lock();
        if (!e.started) {
            e.started = true;
            // Read once, after the delay, so changes made to the object while it waited are
            // respected. Later iterations start from these same values.
            for (auto& track : e.tracks) track.from = object ? get(*object, track.prop) : 0;
        }
        // Widened before multiplying, since time and iterations are both int and a long tween
        // repeated many times could overflow.
        std::int64_t total = std::int64_t(e.options.time) * e.options.iterations;
        std::int64_t elapsed = now - begin;
        bool done = elapsed >= total;
        float progress = 1.0f;
        // The remainder gives the place within the current iteration: with time 500 and 2
        // iterations, 750 ms elapsed gives 250 / 500 = 0.5. A finished tween must keep progress 1,
        // because at 1000 ms the remainder is 0 and would throw it back to the start.
        if (!done && e.options.time > 0) progress = float(elapsed % e.options.time) / float(e.options.time);
        // Skips only the writing. The end is still detected below, so the completion comes for a
        // removed or destroyed object too.
        if (object && !object->removed()) {
            float eased = ease(e.options.ease, progress);
            for (auto& track : e.tracks)
                set(*object, track.prop, track.from + (track.to - track.from) * eased);
        }
        if (done) {
            // Moved out because the entry that owns it is erased before the completions run.
            if (e.options.onComplete) completions.push_back(std::move(e.options.onComplete));
            // Marks the entry for the erase after the loop; erasing it here would break the
            // iteration.
            e.tracks.clear();
            anyFinished = true;
        }
    }
    if (anyFinished) std::erase_if(tweens_, [](const Entry& e) { return e.tracks.empty(); });
    // The list is clean by now, so a completion can start the next tween on the same object. That
    // one gets its first change in a later step.
    for (auto& completion : completions) errors_.run([&] { completion(); });
}

}  // namespace eng
