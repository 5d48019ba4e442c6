/*
 * Flattens a display tree into a list of items by walking it depth first, so children come in
 * their group's order. Transform and alpha are accumulated on the way down, which leaves each item
 * complete without its parents. FrameLoop compares the new list with the one last shown to decide
 * whether to present.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace eng {

namespace {

// Exact comparison on purpose of change detection: even the smallest movement makes two transforms
// differ.
bool sameTransform(const Transform& a, const Transform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.boxWidth == b.boxWidth && a.align == b.align;
}

// An object that reports no bounds leaves the item's rectangle at zeros.
void setBounds(DrawItem& item, const DisplayObject& object) {
    float l = 0, t = 0, r = 0, b = 0;
    if (object.localBounds(l, t, r, b))
        item.bounds[0] = l, item.bounds[1] = t, item.bounds[2] = r, item.bounds[3] = b;
}

}  // namespace

// A new field that affects the pixels must be compared here too, or a change to it alone would not
// cause a frame to be shown.
bool DrawItem::operator==(const DrawItem& o) const {
    return kind == o.kind && sameTransform(transform, o.transform) && alpha == o.alpha &&
           std::equal(std::begin(bounds), std::end(bounds), std::begin(o.bounds)) && anchorX == o.anchorX &&
           anchorY == o.anchorY && source == o.source && sameStyle(style, o.style) && frame == o.frame &&
           columns == o.columns && filled == o.filled && strokeWidth == o.strokeWidth && colour == o.colour &&
           stroke == o.stroke;
}

DrawList DrawList::of(const DisplayObject& root) {
    DrawList list;
    list.add(root, Transform{}, 1.0f);
    return list;
}

void DrawList::add(const DisplayObject& object, const Transform& parent, float alpha) {
    if (!object.visible || object.removed()) return;
    // A negative alpha counts as 0 and the product is capped at 1: 0.5 under a group at 0.5 gives
    // 0.25, while 3 under that group gives 1. At 0 the whole subtree is skipped.
    float a = std::min(1.0f, alpha * std::max(0.0f, object.alpha));
    if (a <= 0.0f) return;
    Transform t = parent.then(object.localTransform());
    if (object.holdsChildren()) {
        // A group adds no item itself; it shows in the list through the transform and alpha passed
        // to its children.
        for (auto& child : static_cast<const Group&>(object).children()) add(*child, t, a);
        return;
    }
    // This reference stays valid because nothing below appends to items_; the recursion has
    // already returned above.
    DrawItem& item = items_.emplace_back();
    item.object = &object;
    item.kind = object.kind();
    item.transform = t;
    item.alpha = a;
    item.anchorX = object.anchorX;
    item.anchorY = object.anchorY;
    setBounds(item, object);
    switch (object.kind()) {
        case ObjectKind::Image:
            item.source = static_cast<const Image&>(object).path();
            break;
        case ObjectKind::Sprite: {
            auto& sprite = static_cast<const Sprite&>(object);
            item.source = sprite.sheet().path;
            item.frame = sprite.frame();
            item.columns = sprite.sheet().columns;
            break;
        }
        case ObjectKind::Text: {
            auto& text = static_cast<const Text&>(object);
            item.source = text.text();
            item.style = text.style();
            item.colour = text.color;
            break;
        }
        case ObjectKind::Rect: {
            auto& rect = static_cast<const Rect&>(object);
            item.filled = rect.filled;
            item.colour = rect.fill;
            item.strokeWidth = rect.strokeWidth;
            item.stroke = rect.stroke;
            break;
        }
        case ObjectKind::Line: {
            auto& line = static_cast<const Line&>(object);
            // Replaces the left and top written by setBounds with the end point, so a line that
            // changes direction within the same rectangle still compares as different.
            item.bounds[0] = line.dx();
            item.bounds[1] = line.dy();
            item.strokeWidth = line.strokeWidth;
            item.colour = line.color;
            break;
        }
        case ObjectKind::Group:
        case ObjectKind::Button:
            break;
    }
}

}  // namespace eng
