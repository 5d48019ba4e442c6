#include "core/info_panel.h"

#include <algorithm>

#include "core/game.h"
#include "core/hud_lifeline.h"

namespace game {

void showWithinScreen(eng::Text& text, const std::string& content, float scale, float y) {
    eng::TextStyle style = text.style();
    style.boxWidth = eng::kContentWidth / scale;
    if (style.boxWidth != text.style().boxWidth) text.setStyle(style);
    text.setScale(scale);
    text.setText(content);
    text.y = std::max(y, text.size().h * scale * text.anchorY);
}

InfoPanel::InfoPanel(Game& game, const Lifeline& life) : game_(game), life_(life) {}

void InfoPanel::build(eng::Group& parent) {
    panel_ = game_.display().image(parent, "images/objects/toppanel.png", eng::kContentWidth / 2, kNormalY);
    panel_->visible = false;
    // Centred on the screen, the lines wrapping at its width (once scaled).
    eng::TextStyle style{"BIMINR", 16, eng::kContentWidth, eng::TextAlign::Centre};
    text_ = game_.display().text(parent, "", style, eng::kContentWidth / 2, kNormalY + kTextBelowPanel);
    text_->name = "infoText";
    text_->color = {238, 251, 255};
}

bool InfoPanel::endingMode() const {
    return game_.message == InfoPanelMode::Ending;
}

float InfoPanel::textScale() const {
    if (game_.language == "arabic") return 1.6f;
    if (game_.language == "russian" || game_.language == "thai") return 1.4f;
    return 1.2f;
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
    showWithinScreen(*text_, text, textScale(), y + kTextBelowPanel);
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
