#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/errors.h"

namespace eng {

// The root of the display tree and the dispatcher of taps and touches. Screens live in the bottom
// layer; anything inserted on the root afterwards (the HUD, guards) lies above every screen.
class Stage {
public:
    explicit Stage(ErrorDispatcher& errors);
    ~Stage();

    Group& root() { return *root_; }
    std::shared_ptr<Group> rootHandle() { return root_; }
    Group& screenLayer() { return *screens_; }

    // A tap that no object takes reaches these, in the order they were added.
    void addGlobalTap(const std::string& key, TapHandler handler);
    void removeGlobalTap(const std::string& key);
    bool hasGlobalTap(const std::string& key) const;

    // The object that gets every touch until the finger lifts (the button widget takes it).
    void setFocus(const std::shared_ptr<DisplayObject>& object) { focus_ = object; }

    void touch(TouchPhase phase, float x, float y);
    void tap(float x, float y);
    // A finger's whole gesture at one point: touch began, touch ended, then the tap.
    void finger(float x, float y);

    // Objects under a content point that take taps (or touches), topmost first. A covering layer the
    // point lands on ends the list, itself last: nothing beneath it is reached.
    std::vector<std::shared_ptr<DisplayObject>> objectsAt(float x, float y, bool taps, bool touches);
    // The topmost shown object of that name; with `answering`, only one that takes taps or touches,
    // or an image of a button (a button is named after its normal image unless given a name).
    std::shared_ptr<DisplayObject> find(const std::string& name, bool answering) const;
    // Every shown object, in drawing order, with its depth (for dumps and lookups).
    void walk(const std::function<void(DisplayObject&, int depth)>& visit) const;

private:
    // True once a covering layer under the point was reached.
    bool collect(const std::shared_ptr<DisplayObject>& object, float px, float py, bool taps, bool touches,
                 std::vector<std::shared_ptr<DisplayObject>>& out);
    ErrorDispatcher& errors_;
    std::shared_ptr<Group> root_;
    std::shared_ptr<Group> screens_;
    std::vector<std::pair<std::string, std::shared_ptr<TapHandler>>> globalTaps_;
    std::weak_ptr<DisplayObject> focus_;
    float touchStartX_ = 0, touchStartY_ = 0;
};

// True when an object takes part in hit tests: shown, and not faded out completely.
bool hitTestable(const DisplayObject& object);
// True when a content point lies on something the object draws: its own box, or for a group the box
// of any shown, not faded-out child.
bool drawnAt(const DisplayObject& object, float x, float y);

}  // namespace eng
