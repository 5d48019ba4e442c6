/*
 * Checks the story page and the help pages. The story tests follow its one button through two
 * presses, the first unrolling the written page and the second entering the game, and compare the
 * text style for each language. The help tests turn the pages with the arrows and measure how the
 * hint fits its banner. Expected texts come from the game's current language pack, so the language
 * has to be set before a screen is shown.
 */
#include <algorithm>

#include "core/audio_channels.h"
#include "languages/language_pack.h"
#include "languages/language_record.h"
#include "screens/help_screen.h"
#include "screens/story_screen.h"
#include "tests/screens/screens_fixture.h"

namespace {

using game::AudioChannels;

class StoryTest : public ScreensTest {};

TEST_F(StoryTest, TheFirstPressUnrollsThePageAndTheSecondEntersTheFirstScene) {
    show("story");
    ASSERT_TRUE(find("story"));
    ASSERT_TRUE(press("btncontinue"));
    // Both objects are held from here on, so their scale and alpha can be followed while the clock
    // runs.
    auto page = find("storywritten");
    auto text = std::dynamic_pointer_cast<eng::Text>(find("storyText"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(text);
    // The page starts at three times its size with the text invisible. It shrinks to full size
    // within 1200 ms, and the text has faded in after another 1200 ms.
    EXPECT_FLOAT_EQ(page->xScale, 3.0f);
    EXPECT_FLOAT_EQ(text->alpha, 0.0f);
    EXPECT_EQ(text->text(), game().pack().getStory());
    EXPECT_EQ(text->color, (eng::Color{0, 43, 33}));
    EXPECT_FLOAT_EQ(text->x, 420.0f);
    EXPECT_FLOAT_EQ(text->y, 238.0f);
    // Later children are drawn on top, so the button must come last or the page would cover it.
    EXPECT_EQ(view().children().back()->name, "btncontinue") << "the button stays on top of the page";

    advance(1200);
    EXPECT_FLOAT_EQ(page->xScale, 1.0f);
    EXPECT_FALSE(find("story")) << "the background goes once the page is unrolled";
    advance(1200);
    EXPECT_FLOAT_EQ(text->alpha, 1.0f);
    EXPECT_EQ(screenName(), "story");

    ASSERT_TRUE(press("btncontinue"));
    EXPECT_EQ(screenName(), "jscene1");
    EXPECT_EQ(plays(AudioChannels::kClick), 2);
}

TEST_F(StoryTest, ASecondPressWhileThePageShrinksEntersAtOnce) {
    show("story");
    ASSERT_TRUE(press("btncontinue"));
    // The page is still shrinking at 300 ms. Leaving now must also end its animation without an
    // error, since the fixture counts callback errors when it shuts down.
    advance(300);
    ASSERT_TRUE(press("btncontinue"));
    EXPECT_EQ(screenName(), "jscene1");
    advance(400);
    EXPECT_TRUE(find("room:jscene1"));
    EXPECT_FALSE(find("storywritten"));
}

// The sizes fall into three groups, 34, 28 and 30, and arabic alone is aligned right.
TEST_F(StoryTest, TheStorySizeAndAlignmentFollowTheLanguage) {
    struct Case {
        const char* language;
        float size;
        eng::TextAlign align;
    };
    const Case cases[] = {
        {"english", 34, eng::TextAlign::Left}, {"french", 34, eng::TextAlign::Left},
        {"dutch", 34, eng::TextAlign::Left},   {"denmark", 34, eng::TextAlign::Left},
        {"swedish", 34, eng::TextAlign::Left}, {"german", 34, eng::TextAlign::Left},
        {"spanish", 34, eng::TextAlign::Left}, {"russian", 28, eng::TextAlign::Left},
        {"chinese", 28, eng::TextAlign::Left}, {"japanese", 28, eng::TextAlign::Left},
        {"arabic", 30, eng::TextAlign::Right}, {"norwegian", 30, eng::TextAlign::Left},
        {"thai", 30, eng::TextAlign::Left},    {"italy", 30, eng::TextAlign::Left},
    };
    for (const Case& c : cases) {
        auto style = game::StoryScreen::storyStyle(c.language);
        EXPECT_FLOAT_EQ(style.fontSize, c.size) << c.language;
        EXPECT_EQ(style.align, c.align) << c.language;
        EXPECT_EQ(style.font, "AriaScriptSSK");
        EXPECT_FLOAT_EQ(style.boxWidth, 660);
    }
    // The table above asks the static rule only; this part shows that the screen really uses it,
    // with the one language that differs in alignment.
    setSettings("yes", "yes", "arabic");
    show("story");
    ASSERT_TRUE(press("btncontinue"));
    auto text = std::dynamic_pointer_cast<eng::Text>(find("storyText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->style().align, eng::TextAlign::Right);
    EXPECT_EQ(text->text(), game().pack().getStory());
}

class HelpTest : public ScreensTest {
protected:
    std::string hint() {
        auto text = std::dynamic_pointer_cast<eng::Text>(find("hintText"));
        return text ? text->text() : "none";
    }
    std::string expectedHint(int page) {
        return game().pack().helpMessages("Help Message " + std::to_string(page)).value();
    }
    // Each page shows an object named after its number. The result is 0 when no page shows and -1
    // when more than one does, so a page left behind after a turn fails the comparison.
    int shownPage() {
        int shown = 0;
        for (int page = 1; page <= 6; ++page)
            if (find(std::to_string(page))) shown = shown ? -1 : page;
        return shown;
    }
};

TEST_F(HelpTest, TheArrowsTurnThePagesAndShowTheirHints) {
    show("help");
    struct Step {
        const char* arrow;
        int page;
    };
    // The first step has no arrow and checks the page the screen opens with. The path goes up to 6
    // and back to 1, so both ends are seen, where one arrow is missing.
    const Step steps[] = {{nullptr, 1},       {"forwardbook", 2}, {"forwardbook", 3}, {"forwardbook", 4},
                          {"forwardbook", 5}, {"forwardbook", 6}, {"backbook", 5},    {"backbook", 4},
                          {"backbook", 3},    {"backbook", 2},    {"backbook", 1}};
    int snaps = 0;
    for (const Step& step : steps) {
        if (step.arrow) {
            // tap() works on any shown object, while press() accepts buttons only.
            ASSERT_TRUE(tap(step.arrow)) << step.arrow;
            ++snaps;
        }
        SCOPED_TRACE(step.page);
        EXPECT_EQ(shownPage(), step.page);
        EXPECT_EQ(hint(), expectedHint(step.page));
        EXPECT_EQ(bool(find("backbook")), step.page > 1);
        EXPECT_EQ(bool(find("forwardbook")), step.page < 6);
    }
    // One snap for each turn, ten in all, and none for opening the screen.
    EXPECT_EQ(plays(AudioChannels::kEffects), snaps);
    EXPECT_EQ(engine().audio.pathOn(AudioChannels::kEffects), "music/snap.mp3");
}

TEST_F(HelpTest, HintsAreScaledAsTheLanguageSaysAndStandOnTheBanner) {
    for (const char* language : {"english", "arabic", "thai", "russian", "chinese"}) {
        SCOPED_TRACE(language);
        setSettings("yes", "yes", language);
        show("help");
        auto text = std::dynamic_pointer_cast<eng::Text>(find("hintText"));
        auto banner = find("toppanel");
        ASSERT_TRUE(text && banner);
        // The scale belongs to the language record, so the measurements below must multiply the
        // text's own size by it.
        EXPECT_FLOAT_EQ(text->xScale, game::languageRecord(language).hintScale);
        EXPECT_EQ(text->text(), expectedHint(1));
        // Its first line a little under the screen's top edge, its last above the banner's border.
        const float height = text->size().h * text->yScale;
        // The anchor is the share of the height that lies above y. With a height of 60, an anchor
        // of 0.5 and y at 40, the top would be at 10 and the bottom at 70.
        const float top = text->y - height * text->anchorY;
        EXPECT_GE(top, 0);
        EXPECT_LE(top, 18);
        EXPECT_LE(top + height, banner->y + banner->height() * banner->yScale / 2 - 4);
        // The banner's width of 856 less 20 on either side leaves 816 for the text.
        EXPECT_LE(text->size().w * text->xScale, 856.0f - 2 * 20);
    }
}

TEST_F(HelpTest, BackLeadsToTheMainMenuFromTheLeft) {
    show("help");
    ASSERT_TRUE(press("btnsimple"));
    EXPECT_EQ(screenName(), "main_menu");
    // Checked without running the clock: view() is already the main menu's, and it still stands
    // left of its resting place as the slide begins.
    EXPECT_LT(view().x, 0.0f);
}

}  // namespace
