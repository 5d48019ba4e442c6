/*
 * Implements the tree of drawn objects: ownership, transforms, listeners, and the sizes and
 * animation of the concrete kinds. Groups hold children by shared pointer while each child points
 * back with a bare parent_, so insertAt, detach, onRemove and the destructor keep the two sides in
 * step. Removal is final: it passes down the subtree, drops listeners, and makes later inserts and
 * listener additions do nothing. Bounds start in an object's own coordinates and reach the content
 * through the chain of parent transforms.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Only the last dot counts: "a/b.c.png" gives "b.c".
std::string stemOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string DisplayObject::field(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

// A 100 by 40 object with anchors 0.5 spans -50 to 50 and -20 to 20. An empty size returns false
// and leaves the outputs unwritten, so callers must check the result first.
bool DisplayObject::localBounds(float& left, float& top, float& right, float& bottom) const {
    Size s = size();
    if (s.w <= 0 || s.h <= 0) return false;
    left = -anchorX * s.w;
    top = -anchorY * s.h;
    right = left + s.w;
    bottom = top + s.h;
    return true;
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    // The parent may hold the last reference, and onRemove still has to run after detach.
    auto keep = shared_from_this();
    if (parent_) parent_->detach(this);
    onRemove();
}

void DisplayObject::onRemove() {
    removed_ = true;
    removeAllListeners();
}

void DisplayObject::toFront() {
    if (!parent_) return;
    auto keep = shared_from_this();
    // Saved because detach clears parent_; keep holds the object alive between the two calls.
    Group* p = parent_;
    p->detach(this);
    p->insertObject(keep);
}

bool DisplayObject::shownUnder(const Group* root) const {
    const DisplayObject* o = this;
    while (o) {
        if (o->removed_ || !o->visible) return false;
        // Tested after visibility, so a hidden root hides everything under it. A null root never
        // matches and gives false.
        if (o == root) return true;
        o = o->parent_;
    }
    return false;
}

Transform DisplayObject::localTransform() const {
    return Transform::of(x, y, rotation, xScale, yScale);
}

Transform DisplayObject::worldTransform() const {
    Transform t = localTransform();
    for (const Group* p = parent_; p; p = p->parent()) t = p->localTransform().then(t);
    return t;
}

float DisplayObject::worldAlpha() const {
    float a = alpha;
    for (const Group* p = parent_; p; p = p->parent()) a *= p->alpha;
    return a;
}

Point DisplayObject::contentCentre() const {
    float l, t, r, b;
    // Without bounds, the object's own origin stands in for the centre.
    if (!localBounds(l, t, r, b)) return worldTransform().apply({0, 0});
    return worldTransform().apply({(l + r) / 2, (t + b) / 2});
}

void DisplayObject::addTap(const std::string& key, TapHandler handler) {
    if (removed_ || hasTap(key)) return;
    taps_.emplace_back(key, std::make_shared<TapHandler>(std::move(handler)));
}

std::string DisplayObject::addTap(TapHandler handler) {
    // Taps and touches share the counter, so the keys may run "#tap0", "#touch1". A key comes back
    // even when a removed object ignored the handler.
    std::string key = "#tap" + std::to_string(nextKey_++);
    addTap(key, std::move(handler));
    return key;
}

void DisplayObject::removeTap(const std::string& key) {
    std::erase_if(taps_, [&](auto& entry) { return entry.first == key; });
}

bool DisplayObject::hasTap(const std::string& key) const {
    return std::any_of(taps_.begin(), taps_.end(), [&](auto& entry) { return entry.first == key; });
}

void DisplayObject::addTouch(const std::string& key, TouchHandler handler) {
    if (removed_) return;
    for (auto& entry : touches_)
        if (entry.first == key) return;
    touches_.emplace_back(key, std::make_shared<TouchHandler>(std::move(handler)));
}

std::string DisplayObject::addTouch(TouchHandler handler) {
    std::string key = "#touch" + std::to_string(nextKey_++);
    addTouch(key, std::move(handler));
    return key;
}

void DisplayObject::removeTouch(const std::string& key) {
    std::erase_if(touches_, [&](auto& entry) { return entry.first == key; });
}

void DisplayObject::removeAllListeners() {
    // Moved out first: a handler's captures may own this object's last reference.
    auto taps = std::move(taps_);
    auto touches = std::move(touches_);
    taps_.clear();
    touches_.clear();
}

// ---- Group

Group::~Group() {
    // Children may outlive the group through other shared pointers, and their bare parent_ would
    // then dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Group::insertObject(const std::shared_ptr<DisplayObject>& child) {
    insertAt(children_.size(), child);
}

void Group::insertAt(size_t index, const std::shared_ptr<DisplayObject>& child) {
    if (!child || child.get() == this || child->removed_ || removed()) return;
    // Refuses to put a group inside its own descendant, which would make a cycle that parent walks
    // never leave.
    for (const Group* p = this; p; p = p->parent())
        if (p == child.get()) return;
    // The argument may refer to the very entry that detach erases from the old parent's list.
    auto keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    // Clamped only after detach, since a move within one group shortens the list: with three
    // children, index 3 becomes 2.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), keep);
    keep->parent_ = this;
}

void Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
}

// The base call marks the group removed first, so nothing can be inserted while its children are
// torn down. Each child is then removed in turn, down the whole subtree.
void Group::onRemove() {
    DisplayObject::onRemove();
    auto children = std::move(children_);
    children_.clear();
    for (auto& child : children) {
        child->parent_ = nullptr;
        child->onRemove();
    }
}

std::shared_ptr<DisplayObject> Group::findChild(const std::string& wanted) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->name == wanted) return *it;
    return nullptr;
}

// Searches a group's contents before comparing the group's own name, so a match inside wins over
// the group that holds it.
std::shared_ptr<DisplayObject> Group::findDescendant(const std::string& wanted) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->holdsChildren()) {
            if (auto found = static_cast<const Group&>(**it).findDescendant(wanted)) return found;
        }
        if ((*it)->name == wanted) return *it;
    }
    return nullptr;
}

// Boxes the transformed corners of the visible children, which covers rotated and scaled ones too.
// A 100 by 40 centred child at x 10 gives -40 to 60 across. The group's own anchors are not used,
// and with nothing to measure the result is false.
bool Group::localBounds(float& left, float& top, float& right, float& bottom) const {
    bool any = false;
    for (auto& child : children_) {
        if (!child->visible) continue;
        float l, t, r, b;
        if (!child->localBounds(l, t, r, b)) continue;
        Transform tr = child->localTransform();
        Point corners[4] = {tr.apply({l, t}), tr.apply({r, t}), tr.apply({l, b}), tr.apply({r, b})};
        for (auto& p : corners) {
            if (!any) {
                left = right = p.x;
                top = bottom = p.y;
                any = true;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    return any;
}

Size Group::size() const {
    float l, t, r, b;
    if (!localBounds(l, t, r, b)) return {};
    return {r - l, b - t};
}

// ---- Image

Image::Image(std::string path, Size natural) : path_(std::move(path)), natural_(natural), size_(natural) {
    name = stemOf(path_);
}

// ---- Sprite

Sprite::Sprite(ImageSheet sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    name = stemOf(sheet_.path);
    if (!sequences_.empty()) sequence_ = sequences_.front().name;
}

const SpriteSequence* Sprite::current() const {
    for (auto& s : sequences_)
        if (s.name == sequence_) return &s;
    return nullptr;
}

// The name is not checked: with an unknown one, play does nothing and frame gives 1. The playing
// flag stays as it was.
void Sprite::setSequence(const std::string& wanted) {
    sequence_ = wanted;
    elapsed_ = 0;
}

// Resumes from the elapsed time; only setSequence rewinds, so a finished sequence needs that call
// before it can play again.
void Sprite::play() {
    if (!current()) return;
    playing_ = true;
}

int Sprite::frame() const {
    const SpriteSequence* s = current();
    if (!s || s->frames.empty()) return 1;
    int n = static_cast<int>(s->frames.size());
    // Four frames in 1000 ms last 250 each, so 600 ms gives index 2, the third frame. The minimum
    // of 1 avoids dividing by zero when there are more frames than milliseconds.
    int perFrame = std::max(1, s->time / n);
    int index = elapsed_ / perFrame;
    if (s->loopCount != 0 && index >= n * s->loopCount) return s->frames.back();
    return s->frames[static_cast<size_t>(index % n)];
}

bool Sprite::advance(int ms) {
    const SpriteSequence* s = current();
    if (!playing_ || !s) return false;
    elapsed_ += ms;
    if (s->loopCount != 0 && elapsed_ >= s->time * s->loopCount) {
        // Held at the exact end so that frame stays on the last one. True is returned just once
        // per run, and onSequenceEnd is not called here.
        elapsed_ = s->time * s->loopCount;
        playing_ = false;
        return true;
    }
    return false;
}

// ---- Text

Text::Text(std::string text, TextStyle style, TextMetrics* metrics)
    : text_(std::move(text)), style_(std::move(style)), metrics_(metrics) {}

Size Text::size() const {
    // Measured on first use and kept until the text or style changes. Without metrics the size is
    // zero, so the text has no bounds.
    if (!measured_) measured_ = metrics_ ? metrics_->measure(text_, style_) : Size{};
    return *measured_;
}

void Text::setText(const std::string& text) {
    // Setting the same text keeps the revision, while setStyle raises it even for an equal style.
    if (text == text_) return;
    text_ = text;
    measured_.reset();
    ++revision_;
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    measured_.reset();
    ++revision_;
}

// ---- Line

bool Line::localBounds(float& left, float& top, float& right, float& bottom) const {
    // Counts the stroke as at least 1 wide, so a flat line still has an area: dx 30, dy 0 spans
    // -0.5 to 30.5 and -0.5 to 0.5. Negative offsets work too, and anchors are ignored.
    float half = std::max(strokeWidth, 1.0f) / 2;
    left = std::min(0.0f, dx_) - half;
    right = std::max(0.0f, dx_) + half;
    top = std::min(0.0f, dy_) - half;
    bottom = std::max(0.0f, dy_) + half;
    return true;
}

Size Line::size() const {
    return {std::fabs(dx_), std::fabs(dy_)};
}

}  // namespace eng
