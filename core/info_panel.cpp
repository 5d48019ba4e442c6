#include "core/info_panel.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/hud_lifeline.h"
#include "engine/display_factory.h"
#include "engine/engine.h"
#include "languages/language_record.h"

namespace game {

namespace {

constexpr float kSideMargin = 20;
// The banner art's bottom border lies this far above its lower edge; a last line keeps clear of it.
constexpr float kBorderInset = 4, kClearOfBorder = 3;

float oneLineHeight(eng::Text& text) {
    eng::TextStyle wrapped = text.style(), single = wrapped;
    single.boxWidth = 0;
    text.setStyle(single);
    const float height = text.size().h;
    text.setStyle(wrapped);
    return height;
}

int lineCount(eng::Text& text, float lineHeight) {
    return static_cast<int>(std::lround(text.size().h / lineHeight));
}

// Narrows the wrapping box as far as the text keeps its number of lines, so the lines come out
// of even length instead of a full one and a word or two left over.
void balanceLines(eng::Text& text, float lineHeight) {
    const int lines = lineCount(text, lineHeight);
    if (lines < 2) return;
    eng::TextStyle style = text.style();
    float keeps = style.boxWidth, breaks = style.boxWidth / float(lines);
    for (int step = 0; step < 8; ++step) {
        style.boxWidth = (keeps + breaks) / 2;
        text.setStyle(style);
        if (lineCount(text, lineHeight) > lines)
            breaks = style.boxWidth;
        else
            keeps = style.boxWidth;
    }
    style.boxWidth = std::ceil(keeps);
    text.setStyle(style);
}

}  // namespace

void showOnBanner(eng::Image& banner, float bannerY, eng::Text& text, const std::string& content, float scale,
                  float textBelowBanner, float lineWidth) {
    eng::TextStyle style = text.style();
    const float fullWidth = eng::kContentWidth - 2 * kSideMargin;
    style.boxWidth = (lineWidth > 0 ? std::min(lineWidth, fullWidth) : fullWidth) / scale;
    if (style.boxWidth != text.style().boxWidth) text.setStyle(style);
    text.setScale(scale);
    text.setText(content);
    const float lineHeight = oneLineHeight(text);
    balanceLines(text, lineHeight);
    const float height = text.size().h * scale;
    const float imageHeight = banner.size().h;
    const float imageTop = bannerY - imageHeight / 2;
    const float faceTop = std::max(0.0f, imageTop) + kClearOfBorder;
    const float faceBottom = imageTop + imageHeight - kBorderInset - kClearOfBorder;
    float top = std::max(0.0f, bannerY + textBelowBanner - lineHeight * scale / 2);
    // A banner shown whole holds its text in the middle of its face. On a banner partly above
    // the screen, lines that reach the border rise first, as far as the banner shows above them,
    // to stand in its middle.
    if (imageTop >= 0)
        top = std::max(faceTop, (faceTop + faceBottom - height) / 2);
    else if (top + height > faceBottom)
        top = std::min(top, std::max(faceTop, (faceTop + faceBottom - height) / 2));
    text.y = top + height * text.anchorY;

    const float overflow = top + height - faceBottom;
    const float lowered = std::clamp(overflow, 0.0f, std::max(0.0f, -imageTop));
    const float stretched = std::max(0.0f, overflow - lowered);
    banner.yScale = (imageHeight + stretched) / imageHeight;
    banner.y = bannerY + lowered + stretched / 2;
}

InfoPanel::InfoPanel(Game& game, const Lifeline& life) : game_(game), life_(life) {}

void InfoPanel::build(eng::Group& parent) {
    panel_ = game_.display().image(parent, "images/objects/toppanel.png", eng::kContentWidth / 2, kNormalY);
    panel_->visible = false;
    // Centred on the screen, the lines wrapping at its width (once scaled).
    eng::TextStyle style{std::string(languageRecord(game_.language).textFace), 16, eng::kContentWidth,
                         eng::TextAlign::Centre};
    text_ = game_.display().text(parent, "", style, eng::kContentWidth / 2, kNormalY + kTextBelowPanel);
    text_->name = "infoText";
    text_->color = {238, 251, 255};
}

bool InfoPanel::endingMode() const {
    return game_.message == InfoPanelMode::Ending;
}

float InfoPanel::textScale() const {
    return languageRecord(game_.language).infoScale;
}

void InfoPanel::infoPanelFunction(const std::string& text) {
    if (!panel_ || !life_.alive()) return;
    // A missing text would only flash an empty panel: keep whatever shows now.
    if (text.empty()) {
        game_.log().print("info panel: nothing to show");
        return;
    }
    game_.timers().cancel(hideTimer_);
    panel_->visible = true;
    const bool ending = endingMode();
    const float y = ending ? kEndingY : kNormalY;
    panel_->y = y;
    showOnBanner(*panel_, y, *text_, text, textScale(), kTextBelowPanel);
    text_->alpha = 1;
    if (!ending) {
        listen();
        itemTopPanelVisible_ = true;
    }
    // The ending-mode timer closes its text only when a normal-mode text was still open, and then
    // leaves that text's listener in place.
    hideTimer_ = game_.timers().after(ending ? kEndingHideMs : kNormalHideMs,
                                      life_.guard([this, ending] { onHideTimer(!ending); }));
}

void InfoPanel::onHideTimer(bool dropsListener) {
    hideTimer_ = 0;
    if (!itemTopPanelVisible_) return;
    itemTopPanelVisible_ = false;
    clearTopPanel();
    if (dropsListener) game_.engine.stage.removeGlobalTap(kTapToClose);
}

void InfoPanel::listen() {
    // Answers false: the end-of-selection listener gets the same free tap.
    auto step = life_.guard([this] { closeItemTopPanel(); });
    game_.engine.stage.addGlobalTap(kTapToClose, [step](const eng::TapEvent&) {
        step();
        return false;
    });
}

void InfoPanel::closeItemTopPanel() {
    if (!itemTopPanelVisible_) return;
    game_.timers().cancel(hideTimer_);
    hideTimer_ = 0;
    itemTopPanelVisible_ = false;
    clearTopPanel();
    game_.engine.stage.removeGlobalTap(kTapToClose);
}

void InfoPanel::clearTopPanel() {
    if (!panel_) return;
    panel_->visible = false;
    text_->setText("");
}

void InfoPanel::resetPanel() {
    if (!panel_ || !life_.alive()) return;
    panel_->y = kNormalY;
    panel_->yScale = 1;
    text_->y = kNormalY + kTextBelowPanel;
    text_->setText("");
    text_->alpha = 0;
    panel_->visible = false;
    // The flag stays as it is, so this listener does nothing until the next normal-mode text.
    listen();
}

void InfoPanel::shutDown() {
    game_.timers().cancel(hideTimer_);
    hideTimer_ = 0;
    itemTopPanelVisible_ = false;
    game_.engine.stage.removeGlobalTap(kTapToClose);
}

}  // namespace game
