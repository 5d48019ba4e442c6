/*
 * Checks the options screen: the music and sound switches, the buttons to other screens, and the
 * reset of saved data. Presses go through the fixture, and the results are read back from the
 * settings and progress boxes, the store, the audio events and the current screen's name. The
 * reset tests queue the answer to the confirmation before pressing the button, then step the
 * clock, since an accepted reset happens only after a delay.
 */
#include "core/audio_channels.h"
#include "screens/options_screen.h"
#include "tests/screens/screens_fixture.h"

namespace {

using game::AudioChannels;

class OptionsTest : public ScreensTest {
protected:
    // Both sounds are started before the screen shows, so that the music switch has something to
    // stop. The events are cleared last, so play counts in the tests start from zero.
    void SetUp() override {
        game().audio.playBackground();
        game().audio.playRainfall();
        show("options");
        engine().audio.clearEvents();
    }
    // Gives "none" when no button of that name shows, so a missing switch fails the comparison
    // with a readable value.
    std::string switchImage(const std::string& name) {
        auto button = std::dynamic_pointer_cast<eng::Button>(find(name));
        return button ? button->normalImage().path() : "none";
    }
};

TEST_F(OptionsTest, TheMusicSwitchStopsAndStartsTheMenuMusicAndTheRainSound) {
    EXPECT_EQ(switchImage("musicSwitch"), "images/buttons/yes.png");
    ASSERT_TRUE(press("musicSwitch"));
    EXPECT_EQ(box("settings", "music"), "no");
    EXPECT_FALSE(engine().audio.isPlaying(AudioChannels::kMenuMusic));
    EXPECT_FALSE(engine().audio.isPlaying(AudioChannels::kRain));
    EXPECT_EQ(switchImage("musicSwitch"), "images/buttons/no.png");

    ASSERT_TRUE(press("musicSwitch"));
    EXPECT_EQ(box("settings", "music"), "yes");
    EXPECT_TRUE(engine().audio.isPlaying(AudioChannels::kMenuMusic));
    EXPECT_TRUE(engine().audio.isPlaying(AudioChannels::kRain));
    EXPECT_EQ(switchImage("musicSwitch"), "images/buttons/yes.png");
    EXPECT_EQ(screenName(), "options");
}

// The click is due once whether the sound goes off or on. The events are not cleared on the way,
// so the counts add up: 1 after switching off, still 1 after the silent back button, 2 after
// switching on.
TEST_F(OptionsTest, TheSoundSwitchClicksExactlyOnceEitherWay) {
    ASSERT_TRUE(press("soundSwitch"));
    EXPECT_EQ(box("settings", "sound"), "no");
    EXPECT_EQ(plays(AudioChannels::kClick), 1);
    EXPECT_EQ(switchImage("soundSwitch"), "images/buttons/no.png");
    ASSERT_TRUE(press("btnbackmenu"));
    EXPECT_EQ(plays(AudioChannels::kClick), 1) << "with the sound off the click is silent";
    // Lets the change to the main menu finish before the options are asked for again.
    advance(2100);

    show("options");
    ASSERT_TRUE(press("soundSwitch"));
    EXPECT_EQ(box("settings", "sound"), "yes");
    EXPECT_EQ(plays(AudioChannels::kClick), 2);
    EXPECT_EQ(switchImage("soundSwitch"), "images/buttons/yes.png");
}

// The settings box holds music, sound and language together, so a switch that saves its own value
// must not lose the other two.
TEST_F(OptionsTest, SwitchesKeepTheChosenLanguage) {
    setSettings("yes", "yes", "russian");
    show("options");
    // Three presses take the music from yes to no, and two bring the sound back to yes.
    // Alternating them also shows that neither switch writes back an old value of the other.
    for (const char* button : {"musicSwitch", "soundSwitch", "musicSwitch", "soundSwitch", "musicSwitch"})
        ASSERT_TRUE(press(button)) << button;
    EXPECT_EQ(box("settings", "language"), "russian");
    EXPECT_EQ(box("settings", "music"), "no");
    EXPECT_EQ(box("settings", "sound"), "yes");
}

TEST_F(OptionsTest, TheButtonsLeadToTheirScreens) {
    struct Case {
        const char* button;
        const char* lands;
    };
    for (const Case& c :
         {Case{"btnbackmenu", "main_menu"}, Case{"view", "credits"}, Case{"change", "languages"}}) {
        // The previous case has left for another screen, so each one starts from the options
        // again.
        show("options");
        ASSERT_TRUE(press(c.button)) << c.button;
        advance(2100);
        EXPECT_EQ(screenName(), c.lands) << c.button;
    }
}

// Adds a saved game to erase and settings that differ from yes, yes and english, so that a reset
// which touched the settings would be noticed.
class ResetTest : public OptionsTest {
protected:
    void SetUp() override {
        setSettings("no", "yes", "german");
        setProgress("yes", "hallscene", "None");
        store().insertMemoryMaps("jscene1");
        store().insertMemoryMaps("hallscene");
        store().insertRecord("Flashlight", "images/objects/flashlight.png", "No Message", "No Message");
        store().insertAdventureBook("Wendrel 805", "images/book/wendrel.png");
        // Runs last, because the options screen must be built with these settings already in
        // place.
        OptionsTest::SetUp();
    }
};

TEST_F(ResetTest, AnsweredNoLeavesEverythingAsItWas) {
    // Alert buttons are numbered from 1 in the order shown, so 2 is "No". The answer has to be
    // queued before the press that raises the alert.
    engine().fakeDevice().answerNextAlert(2);
    ASSERT_TRUE(press("reset"));
    ASSERT_EQ(engine().fakeDevice().alerts.size(), 1u);
    const auto& alert = engine().fakeDevice().alerts.front();
    EXPECT_EQ(alert.title, "Reset");
    EXPECT_EQ(alert.message, "Are You Sure You Want To Reset ? All Saved Data Will Be Erased.");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Yes", "No"}));
    // Well past the 1000 ms after which an accepted reset would act, so a late one would show in
    // the checks below.
    advance(3000);
    EXPECT_FALSE(find("resetting"));
    EXPECT_EQ(screenName(), "options");
    EXPECT_EQ(box("gameProcess", "played"), "yes");
    EXPECT_EQ(store().selectMemoryMap().size(), 2u);
    // The flashlight from SetUp and the Adventure Diary that the store already held.
    EXPECT_EQ(store().selectRecord().size(), 2u);
}

// While the overlay shows, neither taps nor touches reach the buttons beneath it.
TEST_F(ResetTest, AnsweredYesResetsBehindAnOverlayThatBlocksEveryPress) {
    engine().fakeDevice().answerNextAlert(1);
    ASSERT_TRUE(press("reset"));
    ASSERT_TRUE(find("resetting"));

    // Touches are sent by position through the stage, since the fixture's press() calls the button
    // directly and would go past the overlay.
    for (const char* button : {"btnbackmenu", "reset", "view", "change", "musicSwitch"}) {
        auto target = find(button);
        ASSERT_TRUE(target) << button;
        eng::Point at = target->contentCentre();
        engine().stage.finger(at.x, at.y);
    }
    EXPECT_EQ(engine().fakeDevice().alerts.size(), 1u) << "no second reset";
    EXPECT_EQ(box("settings", "music"), "no");
    EXPECT_FALSE(engine().scenes.changing());
    EXPECT_EQ(box("gameProcess", "played"), "yes") << "nothing is reset before 1000 ms";

    // The two steps pin the moment: at 999 ms the data is still whole, at 1000 ms it is gone.
    advance(999);
    EXPECT_EQ(store().selectMemoryMap().size(), 2u);
    advance(1);
    EXPECT_EQ(box("gameProcess", "played"), "no");
    EXPECT_EQ(box("gameProcess", "scene"), "story");
    EXPECT_FALSE(game().gamePlayed);
    EXPECT_TRUE(store().selectMemoryMap().empty());
    // The inventory is not left empty: the diary is there again as its one object, while its
    // entries are gone.
    const auto inventory = store().selectRecord();
    ASSERT_EQ(inventory.size(), 1u);
    EXPECT_EQ(inventory.front().objectName, "Adventure Diary");
    EXPECT_TRUE(store().selectBook().empty()) << "the diary holds no entry";
    // A reset erases progress but keeps all three settings as SetUp chose them.
    EXPECT_EQ(box("settings", "music"), "no");
    EXPECT_EQ(box("settings", "sound"), "yes");
    EXPECT_EQ(box("settings", "language"), "german");

    advance(2100);
    EXPECT_EQ(screenName(), "main_menu");
    EXPECT_TRUE(find("btnstart"));
    EXPECT_FALSE(find("resetting"));
}

// A reset confirmed while the options are still sliding in leaves once it is done, the slide cut short.
TEST_F(ResetTest, TheWayBackAfterAResetCutsAChangeInProgressShort) {
    show("main_menu");
    ASSERT_TRUE(game().changeScreen("options", eng::Effect::FromBottom));
    // Yes is answered 300 ms into the slide, so the reset acts at 1300 ms. The slide is then still
    // running, and the change to the main menu has to be accepted all the same.
    advance(300);
    engine().fakeDevice().answerNextAlert(1);
    ASSERT_TRUE(press("reset"));
    advance(999);
    EXPECT_EQ(screenName(), "options");
    advance(1);
    EXPECT_EQ(box("gameProcess", "played"), "no");
    EXPECT_EQ(screenName(), "main_menu");
    advance(2100);
    EXPECT_TRUE(find("btnstart"));
    EXPECT_FALSE(find("resetting"));
}

}  // namespace
