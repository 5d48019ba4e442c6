#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Group;
class DisplayObject;

enum class ObjectKind { Group, Image, Sprite, Text, Rect, Line, Button };

struct TapEvent {
    float x = 0, y = 0;
    DisplayObject* target = nullptr;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;
    float startX = 0, startY = 0;
    DisplayObject* target = nullptr;
};

// A handler answers true when it took the event, which then goes no further.
using TapHandler = std::function<bool(const TapEvent&)>;
using TouchHandler = std::function<bool(const TouchEvent&)>;

// The base of everything drawn. Groups own their children through shared pointers; anything else
// that refers to an object should keep a weak_ptr or accept that a removed object is inert: once
// removed it is never drawn, takes no events and loses its listeners, but stays safe to touch.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;
    virtual ObjectKind kind() const = 0;
    // Groups and buttons hold children (a button is a group of its images and caption).
    bool holdsChildren() const { return kind() == ObjectKind::Group || kind() == ObjectKind::Button; }

    std::string name;
    float x = 0, y = 0;
    float xScale = 1, yScale = 1;
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    // A layer over what lies beneath it (a book, an open bar, an overlay): a tap or touch that lands
    // on anything it draws goes no further down, whether or not something in it answers.
    bool covers = false;
    // 0.5/0.5 puts (x, y) at the object's centre, 0/0 at its top-left corner.
    float anchorX = 0.5f, anchorY = 0.5f;
    // Game-specific values carried on an object (a stage item's fields, a tile's turn, ...).
    std::map<std::string, std::string> fields;

    void setScale(float s) { xScale = yScale = s; }
    std::string field(const std::string& key) const;

    // The unscaled size of the object in content units.
    virtual Size size() const { return {}; }
    float width() const { return size().w; }
    float height() const { return size().h; }
    // Rectangle of the object in its own coordinates, before its transform.
    virtual bool localBounds(float& left, float& top, float& right, float& bottom) const;

    Group* parent() const { return parent_; }
    bool removed() const { return removed_; }
    // Takes the object out of its group, with all its children. Harmless when done twice.
    void removeSelf();
    // Moves the object above its siblings.
    void toFront();
    // True while the object and all its ancestors are visible and inside the tree rooted at `root`.
    bool shownUnder(const Group* root) const;

    Transform localTransform() const;
    Transform worldTransform() const;
    float worldAlpha() const;
    Point contentCentre() const;

    // Listeners are keyed: adding a key that is already there does nothing.
    void addTap(const std::string& key, TapHandler handler);
    std::string addTap(TapHandler handler);
    void removeTap(const std::string& key);
    bool hasTap(const std::string& key) const;
    void addTouch(const std::string& key, TouchHandler handler);
    std::string addTouch(TouchHandler handler);
    void removeTouch(const std::string& key);
    void removeAllListeners();
    bool takesTaps() const { return !taps_.empty(); }
    bool takesTouches() const { return !touches_.empty(); }

    // Runs the listeners in the order they were added; stops at the first that answers true.
    // Listeners added while this runs wait for the next event.
    template <class Runner>
    bool dispatchTap(const TapEvent& event, Runner&& run);
    template <class Runner>
    bool dispatchTouch(const TouchEvent& event, Runner&& run);

protected:
    friend class Group;
    virtual void onRemove();

private:
    Group* parent_ = nullptr;
    bool removed_ = false;
    std::vector<std::pair<std::string, std::shared_ptr<TapHandler>>> taps_;
    std::vector<std::pair<std::string, std::shared_ptr<TouchHandler>>> touches_;
    int nextKey_ = 0;
};

class Group : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::Group; }
    bool localBounds(float& left, float& top, float& right, float& bottom) const override;
    Size size() const override;

    // Adds on top of the other children; an object that belongs to another group moves here.
    template <class T>
    std::shared_ptr<T> insert(std::shared_ptr<T> child) {
        insertObject(child);
        return child;
    }
    void insertObject(const std::shared_ptr<DisplayObject>& child);
    void insertAt(size_t index, const std::shared_ptr<DisplayObject>& child);
    void detach(DisplayObject* child);
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    size_t numChildren() const { return children_.size(); }
    std::shared_ptr<DisplayObject> findChild(const std::string& name) const;
    // Looks through the whole subtree, topmost first.
    std::shared_ptr<DisplayObject> findDescendant(const std::string& name) const;

    ~Group() override;

protected:
    void onRemove() override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// An image file drawn centred at (x, y). Its size is the file's, unless set.
class Image : public DisplayObject {
public:
    Image(std::string path, Size natural);
    ObjectKind kind() const override { return ObjectKind::Image; }
    Size size() const override { return size_; }
    const std::string& path() const { return path_; }
    Size naturalSize() const { return natural_; }
    void setSize(float w, float h) { size_ = {w, h}; }

private:
    std::string path_;
    Size natural_;
    Size size_;
};

// A sheet of equal frames, laid out left to right and top to bottom.
struct ImageSheet {
    std::string path;
    int frameWidth = 0, frameHeight = 0;
    int frameCount = 0;
    int columns = 0;  // 0: as many as fit the sheet's width
};

struct SpriteSequence {
    std::string name;
    std::vector<int> frames;  // 1-based frame numbers, in playing order
    int time = 1000;          // for the whole sequence
    int loopCount = 1;        // 0 plays forever
};

class Sprite : public DisplayObject {
public:
    Sprite(ImageSheet sheet, std::vector<SpriteSequence> sequences);
    ObjectKind kind() const override { return ObjectKind::Sprite; }
    Size size() const override { return {float(sheet_.frameWidth), float(sheet_.frameHeight)}; }

    void setSequence(const std::string& name);
    void play();
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int frame() const;  // 1-based frame of the sheet now shown
    const ImageSheet& sheet() const { return sheet_; }
    // Called when a sequence with a finite loop count has played through.
    std::function<void()> onSequenceEnd;
    // Steps the animation; returns true when it just ended.
    bool advance(int ms);

private:
    const SpriteSequence* current() const;
    ImageSheet sheet_;
    std::vector<SpriteSequence> sequences_;
    std::string sequence_;
    bool playing_ = false;
    int elapsed_ = 0;
};

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string font = "system";
    float fontSize = 16;
    float boxWidth = 0;  // 0: one line, as wide as the text
    TextAlign align = TextAlign::Left;
};

// Measures a text in a style; the window's backend measures with real fonts, headless runs estimate.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
};

class Text : public DisplayObject {
public:
    Text(std::string text, TextStyle style, TextMetrics* metrics);
    ObjectKind kind() const override { return ObjectKind::Text; }
    Size size() const override;
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    Color color{255, 255, 255};
    // Grows with every change of text or style, so a renderer can tell when to rebuild.
    int revision() const { return revision_; }

private:
    std::string text_;
    TextStyle style_;
    TextMetrics* metrics_;
    mutable std::optional<Size> measured_;
    int revision_ = 0;
};

class Rect : public DisplayObject {
public:
    Rect(float w, float h) : w_(w), h_(h) {}
    ObjectKind kind() const override { return ObjectKind::Rect; }
    Size size() const override { return {w_, h_}; }
    void setSize(float w, float h) { w_ = w, h_ = h; }
    Color fill{255, 255, 255};
    bool filled = true;
    float strokeWidth = 0;
    Color stroke{0, 0, 0};

private:
    float w_, h_;
};

// A line from its position (the first point) to a second point given relative to it.
class Line : public DisplayObject {
public:
    Line(float dx, float dy) : dx_(dx), dy_(dy) { anchorX = anchorY = 0; }
    ObjectKind kind() const override { return ObjectKind::Line; }
    bool localBounds(float& left, float& top, float& right, float& bottom) const override;
    Size size() const override;
    float dx() const { return dx_; }
    float dy() const { return dy_; }
    float strokeWidth = 1;
    Color color{255, 255, 255};

private:
    float dx_, dy_;
};

template <class Runner>
bool DisplayObject::dispatchTap(const TapEvent& event, Runner&& run) {
    auto snapshot = taps_;
    auto keep = shared_from_this();
    for (auto& [key, handler] : snapshot) {
        if (removed_) return false;
        bool still = false;
        for (auto& entry : taps_) still = still || entry.second == handler;
        if (!still) continue;
        bool took = false;
        run([&, &h = handler] { took = (*h)(event); });
        if (took) return true;
    }
    return false;
}

template <class Runner>
bool DisplayObject::dispatchTouch(const TouchEvent& event, Runner&& run) {
    auto snapshot = touches_;
    auto keep = shared_from_this();
    for (auto& [key, handler] : snapshot) {
        if (removed_) return false;
        bool took = false;
        run([&, &h = handler] { took = (*h)(event); });
        if (took) return true;
    }
    return false;
}

// The file name of a path without folder and extension: "images/buttons/btnstart.png" -> "btnstart".
std::string stemOf(const std::string& path);

}  // namespace eng
