/*
 * Routes touches and taps to the objects of the display tree and looks objects up in it. collect()
 * lists what lies under a point from front to back, and touch() and tap() offer the event down
 * that list until an object takes it or one that covers stops it. A focused object gets the later
 * phases of a touch directly, and a tap nobody took goes on to the global handlers. Handlers may
 * change the tree while an event is under way, so each listed object is checked again before its
 * turn.
 */
#include "engine/stage.h"

#include <algorithm>

namespace eng {

Stage::Stage(ErrorDispatcher& errors)
    : errors_(errors), root_(std::make_shared<Group>()), screens_(std::make_shared<Group>()) {
    root_->name = "stage";
    screens_->name = "screens";
    root_->insertObject(screens_);
}

Stage::~Stage() {
    globalTaps_.clear();
    root_->removeSelf();
}

void Stage::addGlobalTap(const std::string& key, TapHandler handler) {
    // The first handler under a key stays; to replace it, the key must be removed first.
    if (hasGlobalTap(key)) return;
    globalTaps_.emplace_back(key, std::make_shared<TapHandler>(std::move(handler)));
}

void Stage::removeGlobalTap(const std::string& key) {
    std::erase_if(globalTaps_, [&](auto& entry) { return entry.first == key; });
}

bool Stage::hasGlobalTap(const std::string& key) const {
    return std::any_of(globalTaps_.begin(), globalTaps_.end(), [&](auto& e) { return e.first == key; });
}

// Looks at the whole chain of parents, since one hidden or removed ancestor takes the object off
// the screen.
bool hitTestable(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible || o->removed()) return false;
    }
    return object.worldAlpha() > 0.0f;
}

namespace {

bool insideBox(const DisplayObject& object, float px, float py) {
    float l, t, r, b;
    if (!object.localBounds(l, t, r, b)) return false;
    Transform tr = object.worldTransform();
    if (!tr.invertible()) return false;
    // The point is carried into the object's own space, so a turned or scaled box is tested
    // exactly. For an object merely moved to x 100 with bounds from -20 to 20, a press at 115
    // becomes 15 and is inside. Edges count as inside.
    Point local = tr.applyInverse({px, py});
    return local.x >= l && local.x <= r && local.y >= t && local.y <= b;
}

}  // namespace

bool drawnAt(const DisplayObject& object, float px, float py) {
    if (!object.visible || object.removed() || object.alpha <= 0.0f) return false;
    // A group has no area of its own here: it counts as drawn only where one of its descendants
    // is. Parents are not examined.
    if (!object.holdsChildren()) return insideBox(object, px, py);
    for (auto& child : static_cast<const Group&>(object).children())
        if (drawnAt(*child, px, py)) return true;
    return false;
}

// Returns true once a covering object has been met, which ends the search at every level above, so
// nothing behind it is listed.
bool Stage::collect(const std::shared_ptr<DisplayObject>& object, float px, float py, bool taps, bool touches,
                    std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!object->visible || object->removed() || object->alpha <= 0.0f) return false;
    if (object->holdsChildren()) {
        auto& group = static_cast<Group&>(*object);
        auto children = group.children();
        // The last child is in front, so it is asked first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (collect(*it, px, py, taps, touches, out)) return true;
    }
    // Tested after the children, so those in front of the cover are already listed. The cover is
    // listed even if it takes no input, because the callers need to see it to stop there.
    if (object->covers && drawnAt(*object, px, py)) {
        out.push_back(object);
        return true;
    }
    bool wanted = (taps && object->takesTaps()) || (touches && object->takesTouches());
    if (wanted && insideBox(*object, px, py)) out.push_back(object);
    return false;
}

std::vector<std::shared_ptr<DisplayObject>> Stage::objectsAt(float x, float y, bool taps, bool touches) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    collect(root_, x, y, taps, touches, out);
    return out;
}

void Stage::touch(TouchPhase phase, float x, float y) {
    if (phase == TouchPhase::Began) {
        // Remembered so that later phases can report where the touch began.
        touchStartX_ = x;
        touchStartY_ = y;
    }
    TouchEvent event{phase, x, y, touchStartX_, touchStartY_, nullptr};
    auto run = [this](auto&& f) { errors_.run(f); };
    // A new press ignores the focus and goes through the hit test.
    if (auto focused = focus_.lock(); focused && phase != TouchPhase::Began) {
        // A focused object that was removed receives nothing, yet the phase is still used up and
        // does not fall to whatever lies below.
        if (!focused->removed()) {
            event.target = focused.get();
            focused->dispatchTouch(event, run);
        }
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) focus_.reset();
        return;
    }
    for (auto& object : objectsAt(x, y, false, true)) {
        if (object->removed()) {
            // A cover removed by an earlier handler still stops this touch, so the press cannot
            // reach what it was hiding.
            if (object->covers) return;
            continue;
        }
        event.target = object.get();
        if (object->dispatchTouch(event, run) || object->covers) return;
    }
}

void Stage::tap(float x, float y) {
    TapEvent event{x, y, nullptr};
    auto run = [this](auto&& f) { errors_.run(f); };
    for (auto& object : objectsAt(x, y, true, false)) {
        // An earlier handler may also have hidden the object or one of its parents, so its
        // visibility is tested anew.
        if (object->removed() || !hitTestable(*object)) {
            if (object->covers) return;
            continue;
        }
        event.target = object.get();
        if (object->dispatchTap(event, run) || object->covers) return;
    }
    event.target = nullptr;
    // Handlers may add or remove global taps, so the loop runs over a copy. One added during this
    // tap waits for the next.
    auto listeners = globalTaps_;
    for (auto& [key, handler] : listeners) {
        // Compared by handler, not by key: if a key was removed and added again meanwhile, the old
        // handler is skipped.
        bool still = std::any_of(globalTaps_.begin(), globalTaps_.end(),
                                 [&h = handler](auto& e) { return e.second == h; });
        if (!still) continue;
        bool took = false;
        errors_.run([&, &h = handler] { took = (*h)(event); });
        if (took) return;
    }
}

// The tap follows even when an object took the touch.
void Stage::finger(float x, float y) {
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Ended, x, y);
    tap(x, y);
}

namespace {

// What a finger on the object presses: the object when it answers, the button it is an image of.
std::shared_ptr<DisplayObject> pressedBy(const std::shared_ptr<DisplayObject>& object) {
    if (object->takesTaps() || object->takesTouches()) return object;
    Group* owner = object->parent();
    // An image inside a button does not answer itself, so the press is credited to the button.
    if (owner && owner->kind() == ObjectKind::Button && owner->takesTouches())
        return owner->shared_from_this();
    return nullptr;
}

}  // namespace

std::shared_ptr<DisplayObject> Stage::find(const std::string& wanted, bool answering) const {
    std::shared_ptr<DisplayObject> best;
    std::function<void(const std::shared_ptr<DisplayObject>&)> visit =
        [&](const std::shared_ptr<DisplayObject>& o) {
            // A hidden object hides its whole subtree from the search; transparency is not
            // considered.
            if (!o->visible || o->removed()) return;
            if (o->name == wanted) {
                // Later matches overwrite earlier ones, so the frontmost wins. When an answering
                // object is wanted, a match that answers nothing leaves the earlier one in place.
                if (!answering)
                    best = o;
                else if (auto pressed = pressedBy(o))
                    best = pressed;
            }
            if (o->holdsChildren())
                for (auto& child : static_cast<Group&>(*o).children()) visit(child);
        };
    visit(root_);
    return best;
}

// Visits each parent before its children, starting with the root at depth 0, and includes hidden
// objects.
void Stage::walk(const std::function<void(DisplayObject&, int depth)>& visitor) const {
    std::function<void(DisplayObject&, int)> visit = [&](DisplayObject& o, int depth) {
        visitor(o, depth);
        if (o.holdsChildren())
            for (auto& child : static_cast<Group&>(o).children()) visit(*child, depth + 1);
    };
    visit(*root_, 0);
}

}  // namespace eng
