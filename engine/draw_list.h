#pragma once
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"

namespace eng {

// One object as a frame would draw it: where, how faded, and everything of its own that decides
// its pixels. Two equal items draw the same pixels, whichever objects they came from.
struct DrawItem {
    const DisplayObject* object = nullptr;  // what to draw from; no part of the comparison
    ObjectKind kind = ObjectKind::Group;
    Transform transform;   // from the object's own units to content units
    float alpha = 1;       // its own times its groups'
    float bounds[4] = {};  // its local rectangle (left, top, right, bottom); a line's end point first
    float anchorX = 0, anchorY = 0;
    std::string source;  // the image or sheet path, or the text
    TextStyle style;     // texts only
    int frame = 0, columns = 0;
    bool filled = false;
    float strokeWidth = 0;
    Color colour, stroke;

    bool operator==(const DrawItem& other) const;
};

// What a frame of a display tree would draw, in drawing order: the hidden, the removed and the
// fully transparent are left out, as the renderer leaves them out. Comparing the list with the one
// last shown tells whether anything that shows has changed, without every property having to say so.
class DrawList {
public:
    static DrawList of(const DisplayObject& root);

    const std::vector<DrawItem>& items() const { return items_; }
    bool operator==(const DrawList& other) const { return items_ == other.items_; }

private:
    void add(const DisplayObject& object, const Transform& parent, float alpha);
    std::vector<DrawItem> items_;
};

}  // namespace eng
