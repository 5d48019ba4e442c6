#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/display.h"

namespace eng {

class AssetLibrary;
class ErrorDispatcher;
class Stage;

// Makes display objects and puts them into a group. Positions are centres, except where a
// function says it takes a top-left corner.
class Display {
public:
    Display(Stage& stage, AssetLibrary& assets, TextMetrics& metrics)
        : stage_(stage), assets_(assets), metrics_(metrics) {}

    std::shared_ptr<Image> image(Group& parent, const std::string& path, float x = 0, float y = 0);
    std::shared_ptr<Sprite> sprite(Group& parent, const ImageSheet& sheet,
                                   std::vector<SpriteSequence> sequences, float x = 0, float y = 0);
    // A text centred at (x, y).
    std::shared_ptr<Text> text(Group& parent, const std::string& text, const TextStyle& style, float x,
                               float y);
    // A text whose top-left corner is at (left, top); later moves set its centre again.
    std::shared_ptr<Text> textAt(Group& parent, const std::string& text, const TextStyle& style, float left,
                                 float top);
    std::shared_ptr<Rect> rect(Group& parent, float left, float top, float w, float h);
    std::shared_ptr<Line> line(Group& parent, float x1, float y1, float x2, float y2);
    std::shared_ptr<Button> button(Group& parent, const Button::Look& look, float x = 0, float y = 0);
    std::shared_ptr<Group> group(Group& parent);

    // Steps every sprite that is playing.
    void advanceSprites(int ms, ErrorDispatcher& errors);
    bool spritesPlaying() const;
    TextMetrics& metrics() { return metrics_; }
    void setMetrics(TextMetrics& metrics) { metrics_ = metrics; }
    AssetLibrary& assets() { return assets_; }

private:
    Stage& stage_;
    AssetLibrary& assets_;
    std::reference_wrapper<TextMetrics> metrics_;
    std::vector<std::weak_ptr<Sprite>> sprites_;
};

}  // namespace eng
