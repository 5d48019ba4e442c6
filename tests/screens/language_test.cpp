/*
 * Checks the screen where the player picks a language: its buttons, what a choice stores, and how
 * it is left. A press writes the settings box, switches the running game's language and rebuilds
 * the chooser, so the tests look at all three. Buttons are found by language id, and the current
 * language is known by its button image. After a choice the tests advance 100 ms before they look
 * for the mark.
 */
#include <map>

#include "core/audio_channels.h"
#include "languages/language_pack.h"
#include "languages/language_record.h"
#include "screens/language_screen.h"
#include "tests/languages/language_list.h"
#include "tests/screens/screens_fixture.h"

namespace {

class LanguageTest : public ScreensTest {
protected:
    std::shared_ptr<eng::Button> languageButton(const std::string& id) {
        return std::dynamic_pointer_cast<eng::Button>(find(id));
    }
    // Looks the button up on each call, since a choice rebuilds the chooser and a kept pointer
    // could belong to the old one. A missing button also gives false.
    bool marked(const std::string& id) {
        auto button = languageButton(id);
        return button && button->normalImage().path() == "images/buttons/btnsimplehover.png";
    }
};

// Every language of languages/languages.tsv, the fourteen of the game by their own names.
TEST_F(LanguageTest, EveryLanguageNamedInItsOwnScriptInThreeColumnsWithTheCurrentOneMarked) {
    show("languages");
    const auto& choices = game::LanguageScreen::choices();
    // An ASSERT, because the loop uses one index for both lists and would read past the end of the
    // shorter one.
    ASSERT_EQ(choices.size(), game::testing::languageIdsOfTheDataFile().size());
    const std::map<std::string, std::string> ownNames = {
        {"english", "English"},      {"arabic", "عربى"},      {"denmark", "Dansk"},   {"spanish", "Español"},
        {"french", "Français"},      {"dutch", "Nederlands"}, {"norwegian", "Norsk"}, {"german", "Deutsch"},
        {"russian", "русский язык"}, {"swedish", "Svenska"},  {"chinese", "中文"},    {"thai", "ไทย"},
        {"japanese", "日本語"},      {"italy", "Italiano"}};
    size_t named = 0;
    // Filled downwards, six to a column: i / 6 is the column and i % 6 the row. Index 7 gives x =
    // 288 and y = 79.33 + 70 = 149.33. The three columns hold 18 languages at most; a nineteenth
    // would index past this array.
    const float columns[] = {118, 288, 458};
    for (size_t i = 0; i < choices.size(); ++i) {
        std::string id(choices[i].id);
        EXPECT_EQ(id, game::testing::languageIdsOfTheDataFile()[i]);
        auto button = languageButton(id);
        ASSERT_TRUE(button) << id;
        ASSERT_TRUE(button->caption());
        // A language outside the map above, added by the data file alone, is compared with the
        // native name in its own record.
        if (auto own = ownNames.find(id); own != ownNames.end()) {
            EXPECT_EQ(button->caption()->text(), own->second);
            ++named;
        } else {
            EXPECT_EQ(button->caption()->text(), game::languageRecord(id).nativeName);
        }
        EXPECT_EQ(button->caption()->style().font, "BIMINR");
        EXPECT_FLOAT_EQ(button->caption()->style().fontSize, 20);
        EXPECT_EQ(button->field("language"), id);
        EXPECT_FLOAT_EQ(button->x, columns[i / 6]);
        EXPECT_NEAR(button->y, 476.0f / 6 + 70.0f * float(i % 6), 0.01f);
        EXPECT_EQ(marked(id), id == "english") << id;
    }
    // The loop only visits languages the chooser offers, so one of the fourteen that was missing
    // would go unnoticed without this count.
    EXPECT_EQ(named, ownNames.size()) << "each language of the game is in the chooser";
    EXPECT_TRUE(find("mainmenuhbtn"));
}

// From the first run, where nothing is stored, a choice stores all three settings.
TEST_F(LanguageTest, AChoiceTakesEffectAtOnceAndSurvivesARestart) {
    show("languages");
    ASSERT_TRUE(press("russian"));
    EXPECT_EQ(box("settings", "music"), "yes");
    EXPECT_EQ(box("settings", "sound"), "yes");
    EXPECT_EQ(box("settings", "language"), "russian");
    EXPECT_EQ(game().language, "russian");
    EXPECT_EQ(game().getClass->id(), "russian");
    EXPECT_TRUE(game().audio.settingsCopy().sound);

    advance(100);
    EXPECT_TRUE(marked("russian"));
    EXPECT_FALSE(marked("english"));

    ASSERT_TRUE(press("russian"));
    advance(100);
    EXPECT_EQ(box("settings", "language"), "russian");
    EXPECT_TRUE(marked("russian")) << "choosing it again rebuilds the chooser unchanged";

    // Starts the game anew, so the language can now come only from what was stored.
    restart();
    EXPECT_EQ(game().language, "russian");
    show("main_menu");
    advance(1400);
    auto caption = std::dynamic_pointer_cast<eng::Text>(find("StartCaption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), game().pack().getButtons("Start").value());
}

TEST_F(LanguageTest, AChoiceKeepsMusicAndSoundAsStored) {
    // Both differ from the yes that a first run stores, so a choice that wrote its defaults over
    // them would show.
    setSettings("no", "no", "english");
    show("languages");
    ASSERT_TRUE(press("arabic"));
    EXPECT_EQ(box("settings", "music"), "no");
    EXPECT_EQ(box("settings", "sound"), "no");
    EXPECT_EQ(game().language, "arabic");
}

// A choice while the chooser is still sliding in is stored and marked at once: the slide is cut short.
TEST_F(LanguageTest, AChoiceDuringTheSlideInIsMarkedAtOnce) {
    show("options");
    // Started directly so that the press falls 500 ms into the slide, while the view is still
    // moving.
    ASSERT_TRUE(game().changeScreen("languages", eng::Effect::FromRight));
    advance(500);
    ASSERT_TRUE(press("spanish"));
    EXPECT_EQ(game().language, "spanish");
    advance(100);
    EXPECT_TRUE(marked("spanish"));
    EXPECT_EQ(screenName(), "languages");
    // The view stands at its final place, with no rest of the slide still running.
    EXPECT_FLOAT_EQ(view().x, 0.0f);
}

TEST_F(LanguageTest, BackLeadsToTheMainMenuFromTheLeft) {
    show("languages");
    ASSERT_TRUE(press("mainmenuhbtn"));
    EXPECT_EQ(screenName(), "main_menu");
    // Directly after the press the menu lies left of the screen, which shows the direction of the
    // slide; 2100 ms later it has arrived.
    EXPECT_LT(view().x, 0.0f);
    advance(2100);
    EXPECT_FLOAT_EQ(view().x, 0.0f);
}

}  // namespace
