#pragma once
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/timers.h"

namespace game {

class Game;
class Lifeline;

// Shows a text on a banner: scaled, wrapping inside a margin at both screen edges in lines of
// even length, its first line centred `textBelowBanner` under the banner's centre `bannerY`, or,
// on a banner wholly on the screen, the lines in the middle of the banner.
// Lines that would reach the banner's lower border rise as far as the banner shows above them,
// to stand in its middle; if they still do not fit, the banner grows downwards to hold them:
// first by showing the part of it above the screen, then by stretching. A `lineWidth` narrower than
// the screen less its margins keeps the lines to that width about the screen's middle.
void showOnBanner(eng::Image& banner, float bannerY, eng::Text& text, const std::string& content, float scale,
                  float textBelowBanner, float lineWidth = 0);

// The text panel at the top of the screen. A normal-mode text closes itself on the next tap that
// no object takes, or after 5000 ms. While the global `message` is in its ending mode a text
// stands 200 units lower, registers no tap-to-close listener and stays until it is replaced or
// reset, unless a normal-mode text was still open when it came (then it closes like one).
class InfoPanel {
public:
    static constexpr int kNormalHideMs = 5000;
    static constexpr int kEndingHideMs = 6000;
    static constexpr float kNormalY = 0, kEndingY = 200, kTextBelowPanel = 18;
    static constexpr const char* kTapToClose = "closeItemTopPanel";

    InfoPanel(Game& game, const Lifeline& life);
    // Creates the panel image and the text, hidden and empty, on top of `parent`.
    void build(eng::Group& parent);

    void infoPanelFunction(const std::string& text);
    void closeItemTopPanel();
    void clearTopPanel();
    // The panel back in its normal place, empty and hidden; the caller hides the item-name panel.
    void resetPanel();
    // The HUD goes: the listener and the timer go with it.
    void shutDown();

    bool itemTopPanelVisible() const { return itemTopPanelVisible_; }

private:
    bool endingMode() const;
    float textScale() const;
    void listen();
    void onHideTimer(bool dropsListener);

    Game& game_;
    const Lifeline& life_;
    std::shared_ptr<eng::Image> panel_;
    std::shared_ptr<eng::Text> text_;
    bool itemTopPanelVisible_ = false;
    eng::TimerId hideTimer_ = 0;
};

}  // namespace game
