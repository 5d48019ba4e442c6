/*
 * Checks the main menu as the player's starting point: which button it offers, where each one
 * leads, and what runs meanwhile. The stored progress decides between Start and Continue, and the
 * stored language decides the captions, so the tests write the store first and then show the menu
 * again. Rain, lightning and their sounds belong to the visible menu and must stop when it is
 * left. Sounds are checked by counting their starts or asking whether they still play.
 */
#include "core/audio_channels.h"
#include "core/hud.h"
#include "screens/outside_pages.h"
#include "tests/screens/screens_fixture.h"

namespace {

using game::AudioChannels;

class MainMenuTest : public ScreensTest {
protected:
    // The music starts before the menu is shown, as a game on its way to the menu would have it.
    // Events are cleared last, so each test counts plays from zero.
    void SetUp() override {
        game().audio.playBackground();
        show("main_menu");
        engine().audio.clearEvents();
    }
    std::shared_ptr<eng::DisplayObject> bolt(int n) {
        return view().findChild("thunder" + std::to_string(n));
    }
    // Dereferences all three bolts, so it may be called only while the main menu is the current
    // view.
    int boltsShown() {
        int shown = 0;
        for (int n = 1; n <= 3; ++n) shown += bolt(n)->visible ? 1 : 0;
        return shown;
    }
    // Counts by name over all children, because the drops share one name and a lookup by name
    // gives just one of them.
    int rainDrops() {
        int count = 0;
        for (auto& child : view().children()) count += child->name == "rainDrop" ? 1 : 0;
        return count;
    }
};

TEST_F(MainMenuTest, AFirstRunOffersStartWhichRecordsANewGameAndLeadsToTheStory) {
    EXPECT_TRUE(find("btnstart"));
    EXPECT_FALSE(find("btncontinue"));
    EXPECT_FALSE(game().gamePlayed);
    EXPECT_EQ(rainDrops(), 60);
    EXPECT_TRUE(game().rain.falling());

    ASSERT_TRUE(press("btnstart"));
    EXPECT_EQ(box("gameProcess", "played"), "yes");
    EXPECT_EQ(box("gameProcess", "scene"), "story");
    EXPECT_EQ(box("gameProcess", "status"), "none");
    EXPECT_TRUE(game().gamePlayed);
    EXPECT_TRUE(game().hud) << "Start builds the HUD for the game";
    EXPECT_FALSE(game().rain.falling());

    advance(400);
    EXPECT_EQ(screenName(), "story");
    EXPECT_EQ(plays(AudioChannels::kClick), 1);
    // Fading has begun but the music may still be heard beside the game music; only after the
    // further 2000 ms must it have ended.
    EXPECT_TRUE(faded(AudioChannels::kMenuMusic)) << "the menu music makes way";
    EXPECT_TRUE(engine().audio.isPlaying(AudioChannels::kGameMusic));
    EXPECT_FALSE(engine().audio.isPlaying(AudioChannels::kRain));
    advance(2000);
    EXPECT_FALSE(engine().audio.isPlaying(AudioChannels::kMenuMusic));
}

// The resume point comes from a box the player can edit: only a game module is followed.
TEST_F(MainMenuTest, ContinueLeadsToTheStoredRoomOrFallsBack) {
    struct Case {
        const char* played;
        const char* scene;
        const char* button;
        const char* lands;
    };
    // Played decides the button. With no, the stored scene plays no part, so hallscene still lands
    // in the story. With yes, a name that is no room of the game, even a real screen such as
    // ending, falls back to jscene1.
    const Case cases[] = {
        {"yes", "hallscene", "btncontinue", "hallscene"}, {"yes", "jscene2", "btncontinue", "jscene2"},
        {"yes", "nowhere", "btncontinue", "jscene1"},     {"yes", "ending", "btncontinue", "jscene1"},
        {"yes", "../data.db", "btncontinue", "jscene1"},  {"no", "story", "btnstart", "story"},
        {"no", "hallscene", "btnstart", "story"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.played) + " " + c.scene);
        setProgress(c.played, c.scene);
        // Shown again for each row, because the menu picks its button from the progress stored by
        // then.
        show("main_menu");
        ASSERT_TRUE(press(c.button));
        advance(400);
        EXPECT_EQ(screenName(), c.lands);
    }
}

TEST_F(MainMenuTest, LightningFlashesEveryTwelveSecondsWithThunderWhileTheMenuShows) {
    // Showing the menu has already used 100 ms, so 100 + 11899 stops 1 ms before the first flash
    // at 12000.
    advance(12000 - 100 - 1);
    EXPECT_EQ(boltsShown(), 0) << "no flash before twelve seconds have passed since the menu showed";
    EXPECT_EQ(plays(AudioChannels::kThunder), 0);

    advance(1);
    // An ASSERT, since the search below for the visible bolt would run past the third one if none
    // were shown.
    ASSERT_EQ(boltsShown(), 1);
    EXPECT_EQ(plays(AudioChannels::kThunder), 1);
    int shown = 1;
    while (!bolt(shown)->visible) ++shown;
    auto flash = bolt(shown);
    EXPECT_FLOAT_EQ(flash->alpha, 0.3f);
    // Any of the three bolts may flash. The first has its own place, and the other two share one.
    EXPECT_FLOAT_EQ(flash->x, shown == 1 ? 628.0f : 418.0f);
    EXPECT_FLOAT_EQ(flash->y, shown == 1 ? 108.0f : 238.0f);
    // One step takes 400 ms and climbs from 0.3 towards 1, so it is near its top after 399 ms and
    // back at 0.3 after 400. Five steps make 2000 ms, of which 1600 are left.
    advance(399);
    EXPECT_GT(flash->alpha, 0.9f);
    advance(1);
    EXPECT_NEAR(flash->alpha, 0.3f, 0.01f) << "each of the five steps starts again from 0.3";
    advance(1600);
    for (int n = 1; n <= 3; ++n) EXPECT_FLOAT_EQ(bolt(n)->alpha, 0.0f);

    // The twelve seconds count from the start of a flash, not from its end, so the 2000 ms of the
    // flash are taken off.
    advance(12000 - 2000);
    EXPECT_EQ(plays(AudioChannels::kThunder), 2);

    // Leaving stops the flashes; a new visit counts its twelve seconds afresh.
    ASSERT_TRUE(press("btnhelp"));
    advance(2100);
    EXPECT_EQ(screenName(), "help");
    EXPECT_FALSE(engine().audio.isPlaying(AudioChannels::kThunder));
    // Long enough for two more flashes, so a timer that survived leaving the menu would raise the
    // count.
    advance(30000);
    EXPECT_EQ(plays(AudioChannels::kThunder), 2);
    show("main_menu");
    advance(12000 - 100 - 1);
    EXPECT_EQ(plays(AudioChannels::kThunder), 2);
    advance(1);
    EXPECT_EQ(plays(AudioChannels::kThunder), 3);
}

TEST_F(MainMenuTest, HelpAndOptionsStopTheRainAndItsSound) {
    for (const char* button : {"btnhelp", "btnoptions"}) {
        SCOPED_TRACE(button);
        // The pass before has left the menu, so it has to be shown again before the next button
        // can be pressed.
        show("main_menu");
        EXPECT_TRUE(engine().audio.isPlaying(AudioChannels::kRain));
        auto drop = view().findChild("rainDrop");
        ASSERT_TRUE(press(button));
        // The drop is held by a shared pointer and can be read after the menu has gone. An
        // unchanged y over 2100 ms shows that the rain no longer moves it.
        const float stood = drop->y;
        advance(2100);
        // One side is made a std::string so that the text is compared; two plain char pointers
        // would compare addresses.
        EXPECT_EQ(screenName(), button == std::string("btnhelp") ? "help" : "options");
        EXPECT_FALSE(game().rain.falling());
        EXPECT_FLOAT_EQ(drop->y, stood);
        EXPECT_FALSE(engine().audio.isPlaying(AudioChannels::kRain));
    }
}

TEST_F(MainMenuTest, CaptionsFollowTheLanguage) {
    EXPECT_FALSE(find("StartCaption")) << "English shows the images only";
    struct Case {
        const char* language;
        float x, scale;
        eng::TextAlign align;
    };
    // Position, scale and alignment depend on the language and are the same for the three
    // captions, while y depends on the caption alone. Arabic is aligned right and drawn 1.4 times
    // as large.
    for (const Case& c : {Case{"spanish", 638.46f, 1.0f, eng::TextAlign::Left},
                          Case{"arabic", 40.0f, 1.4f, eng::TextAlign::Right}}) {
        SCOPED_TRACE(c.language);
        // Stored before the menu is shown, because the captions are made in the language found
        // then.
        setSettings("yes", "yes", c.language);
        show("main_menu");
        advance(1400);
        struct Caption {
            const char* name;
            const char* key;
            float y;
        };
        for (const Caption& k : {Caption{"StartCaption", "Start", 293}, Caption{"HelpCaption", "Help", 353},
                                 Caption{"OptionsCaption", "Options", 416}}) {
            auto caption = std::dynamic_pointer_cast<eng::Text>(find(k.name));
            ASSERT_TRUE(caption) << k.name;
            EXPECT_EQ(caption->text(), game().pack().getButtons(k.key).value());
            EXPECT_FLOAT_EQ(caption->y, k.y);
            EXPECT_NEAR(caption->x, c.x, 0.01f);
            EXPECT_NEAR(caption->xScale, c.scale, 0.001f);
            EXPECT_NEAR(caption->yScale, c.scale, 0.001f);
            EXPECT_EQ(caption->style().align, c.align);
            EXPECT_EQ(caption->style().font, "BIMINR");
            EXPECT_FLOAT_EQ(caption->style().fontSize, 24);
            EXPECT_FLOAT_EQ(caption->style().boxWidth, 856);
        }
    }
}

TEST_F(MainMenuTest, OutsidePagesOpenTheFixedAddressesAndTheMenuStays) {
    const std::pair<const char*, std::string_view> pages[] = {
        {"facebook", game::kCommunityPage}, {"twitter", game::kNewsPage}, {"youtube", game::kVideoPage}};
    for (const auto& [button, url] : pages) {
        ASSERT_TRUE(press(button));
        EXPECT_EQ(engine().fakeDevice().urls.back(), url);
        EXPECT_EQ(url.substr(0, 8), "https://");
    }
    EXPECT_EQ(plays(AudioChannels::kClick), 3);
    EXPECT_EQ(screenName(), "main_menu");
    EXPECT_TRUE(game().rain.falling());

    // The menu is not shown again, so the new setting has to act on the next press. The press
    // still succeeds, only its sound is missing.
    setSettings("yes", "no", "english");
    ASSERT_TRUE(press("facebook"));
    EXPECT_EQ(plays(AudioChannels::kClick), 3) << "with the sound off the click is silent";
}

}  // namespace
