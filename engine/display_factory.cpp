/*
 * Makes display objects, sets their position and inserts them into the group the caller names,
 * handing back a shared pointer to each. Sprites are also remembered in a list of weak pointers,
 * which does not keep them alive. That list is what advanceSprites steps and what spritesPlaying
 * asks, so a sprite made elsewhere is not animated from here.
 */
#include "engine/display_factory.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/stage.h"

namespace eng {

std::shared_ptr<Image> Display::image(Group& parent, const std::string& path, float x, float y) {
    auto image = std::make_shared<Image>(path, assets_.imageSize(path));
    image->x = x;
    image->y = y;
    parent.insertObject(image);
    return image;
}

std::shared_ptr<Sprite> Display::sprite(Group& parent, const ImageSheet& sheet,
                                        std::vector<SpriteSequence> sequences, float x, float y) {
    ImageSheet laid = sheet;
    if (laid.columns <= 0) {
        Size s = assets_.imageSize(sheet.path);
        // A sheet without a column count gets one from its image: 512 wide with frames of 128
        // gives 4. The inner max prevents a division by zero, the outer one keeps a single column
        // when the image is narrower than a frame.
        laid.columns = std::max(1, int(s.w) / std::max(1, sheet.frameWidth));
    }
    auto sprite = std::make_shared<Sprite>(laid, std::move(sequences));
    sprite->x = x;
    sprite->y = y;
    parent.insertObject(sprite);
    sprites_.push_back(sprite);
    return sprite;
}

std::shared_ptr<Text> Display::text(Group& parent, const std::string& content, const TextStyle& style,
                                    float x, float y) {
    // The text is given the metrics set at this moment; a later setMetrics affects the texts made
    // after it.
    auto text = std::make_shared<Text>(content, style, &metrics_.get());
    text->x = x;
    text->y = y;
    parent.insertObject(text);
    return text;
}

std::shared_ptr<Text> Display::textAt(Group& parent, const std::string& content, const TextStyle& style,
                                      float left, float top) {
    auto text = std::make_shared<Text>(content, style, &metrics_.get());
    Size s = text->size();
    // Position is the centre, so the measured size is needed first: a 100 by 20 text at left 10,
    // top 5 is placed at (60, 15).
    text->x = left + s.w / 2;
    text->y = top + s.h / 2;
    parent.insertObject(text);
    return text;
}

std::shared_ptr<Rect> Display::rect(Group& parent, float left, float top, float w, float h) {
    auto rect = std::make_shared<Rect>(w, h);
    rect->x = left + w / 2;
    rect->y = top + h / 2;
    parent.insertObject(rect);
    return rect;
}

std::shared_ptr<Line> Display::line(Group& parent, float x1, float y1, float x2, float y2) {
    // The line holds its end as an offset from its start: (10, 20) to (40, 60) becomes (30, 40)
    // placed at (10, 20).
    auto line = std::make_shared<Line>(x2 - x1, y2 - y1);
    line->x = x1;
    line->y = y1;
    parent.insertObject(line);
    return line;
}

std::shared_ptr<Button> Display::button(Group& parent, const Button::Look& look, float x, float y) {
    auto normal = std::make_shared<Image>(look.normal, assets_.imageSize(look.normal));
    std::string pressedPath = look.pressed.empty() ? Button::pressedPathOf(look.normal) : look.pressed;
    auto pressed = std::make_shared<Image>(pressedPath, assets_.imageSize(pressedPath));
    std::shared_ptr<Text> caption;
    // Without caption text the button is handed a null caption.
    if (!look.caption.empty()) {
        TextStyle style{look.font.empty() ? "system-bold" : look.font, 20, 0, TextAlign::Centre};
        caption = std::make_shared<Text>(look.caption, style, &metrics_.get());
        caption->color = {255, 255, 255};
    }
    auto button = std::make_shared<Button>(stage_, normal, pressed, caption, look.onRelease);
    button->x = x;
    button->y = y;
    parent.insertObject(button);
    return button;
}

std::shared_ptr<Group> Display::group(Group& parent) {
    auto group = std::make_shared<Group>();
    parent.insertObject(group);
    return group;
}

bool Display::spritesPlaying() const {
    return std::any_of(sprites_.begin(), sprites_.end(), [](auto& weak) {
        auto sprite = weak.lock();
        return sprite && !sprite->removed() && sprite->isPlaying();
    });
}

void Display::advanceSprites(int ms, ErrorDispatcher& errors) {
    // Dead and removed sprites are dropped here, as spritesPlaying is const and can just skip
    // them.
    std::erase_if(sprites_, [](auto& w) {
        auto s = w.lock();
        return !s || s->removed();
    });
    // A callback may make a sprite, and growing sprites_ would invalidate the iteration; the new
    // sprite is first stepped by the next call.
    auto snapshot = sprites_;
    for (auto& weak : snapshot) {
        auto sprite = weak.lock();
        if (!sprite || !sprite->isPlaying()) continue;
        if (sprite->advance(ms) && sprite->onSequenceEnd) {
            // Runs a copy, so the callback may replace or clear onSequenceEnd while it is running.
            auto callback = sprite->onSequenceEnd;
            errors.run([&] { callback(); });
        }
    }
}

}  // namespace eng
