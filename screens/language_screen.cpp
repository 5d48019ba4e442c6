/*
 * Makes one button per language record and, on a press, saves the choice, has the game take up the
 * language and opens this same screen again. The settings read at construction are the base of
 * that save, so the music and sound settings are written back with the new language.
 */
#include "screens/language_screen.h"

#include <iterator>

#include "core/game.h"
#include "engine/display_factory.h"
#include "languages/language_count.h"
#include "languages/language_record.h"
#include "screens/screen_kit.h"

namespace game {
namespace {

constexpr std::size_t kRowsPerColumn = 6;
constexpr float kColumnX[] = {kW / 2 - 310, kW / 2 - 140, kW / 2 + 30};
constexpr float kRowStep = 70;

// Three columns of six; a fourth would run into the main-menu button at the right.
static_assert(kLanguageCount <= std::size(kColumnX) * kRowsPerColumn,
              "the language chooser has room for 18 languages: lay out more rows or columns in "
              "screens/language_screen.cpp before adding another to languages/languages.tsv");

}  // namespace

const std::vector<LanguageScreen::Choice>& LanguageScreen::choices() {
    // Built on the first call and kept for the whole run. The entries are string views, so the
    // text they point to must last as long.
    static const std::vector<Choice> list = [] {
        std::vector<Choice> all;
        for (const LanguageRecord& record : languageRecords()) all.push_back({record.nativeName, record.id});
        return all;
    }();
    return list;
}

LanguageScreen::LanguageScreen(Game& game) : game_(game) {
    namedImage(game_, view(), "images/help/help.jpg", kW / 2, kH / 2);
    getData();
    getButton();
}

void LanguageScreen::getData() {
    settings_ = SettingsCopy::read(game_.boxes);
}

// Each language button is named after its language id, so a script can pick one by name.
void LanguageScreen::getButton() {
    namedButton(game_, view(),
                {.normal = "images/buttons/mainmenuhbtn.png",
                 .pressed = "images/buttons/mainmenuhbtnhover.png",
                 .onRelease = [this] { leaveWithClick(game_, *this, "main_menu", eng::Effect::FromLeft); }},
                kW / 2 + 310, kH / 6);
    const auto& list = choices();
    for (size_t i = 0; i < list.size(); ++i) {
        // Copied into a string of its own, because the release handler keeps it long after this
        // loop has ended.
        std::string id(list[i].id);
        bool current = id == game_.language;
        // The current language wears the pressed picture even at rest, which is its mark.
        eng::Button::Look look{
            .normal = current ? "images/buttons/btnsimplehover.png" : "images/buttons/btnsimple.png",
            .pressed = "images/buttons/btnsimplehover.png",
            .caption = std::string(list[i].caption),
            .font = "BIMINR",
            .onRelease = [this, id] { choose(id); }};
        // Division gives the column and the remainder the row: i = 8 lands in column 1, row 2, at
        // x = kW / 2 - 140 and y = kH / 6 + 140.
        float x = kColumnX[i / kRowsPerColumn];
        float y = kH / 6 + kRowStep * float(i % kRowsPerColumn);
        auto button = game_.display().button(view(), look, x, y);
        button->name = id;
        button->fields["language"] = id;
    }
}

void LanguageScreen::choose(const std::string& id) {
    if (!isShown(game_, *this)) return;
    SettingsCopy chosen = settings_;
    chosen.language = id;
    // Stored before whatLanguage, which is handed no id and so depends on the choice already being
    // in the boxes.
    chosen.write(game_.boxes);
    game_.whatLanguage();
    game_.audio.playClick();
    // The chooser is built again to mark the new language.
    game_.changeScreen("languages", eng::Effect::None);
}

}  // namespace game
