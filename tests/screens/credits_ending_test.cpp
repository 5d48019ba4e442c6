/*
 * Follows the game's last screens: the closing text, the credits and the way back to the main
 * menu. The credits tests measure the scroll by frames and the fades by milliseconds, and they
 * leave the screen once with the menu music and once with the ending music, since the button
 * behaves differently in each case. The ending test starts from a finished game's store and goes
 * through the whole chain, checking that progress is wiped while settings remain.
 */
#include "core/audio_channels.h"
#include "core/hud.h"
#include "languages/language_pack.h"
#include "screens/credits_screen.h"
#include "tests/screens/screens_fixture.h"

namespace {

using game::AudioChannels;

class CreditsTest : public ScreensTest {
protected:
    // Gives null when the view has no such child or it is not a group, so it must be asked for
    // while the credits are the current screen.
    std::shared_ptr<eng::Group> scroll() {
        return std::dynamic_pointer_cast<eng::Group>(view().findChild("creditsScroll"));
    }
};

TEST_F(CreditsTest, FadeInThenScrollWithoutEnd) {
    show("credits", eng::Effect::CrossFade);  // 400 ms in
    auto group = scroll();
    ASSERT_TRUE(group);
    press("mainmenubtn");
    EXPECT_EQ(screenName(), "credits") << "the button takes nothing before it has faded in";
    EXPECT_FLOAT_EQ(group->findDescendant("credits")->y, 1042.0f);
    EXPECT_FLOAT_EQ(group->findDescendant("creditslogo")->y, 238.0f);

    // 400 ms have passed in show, so the fade-in ends 1600 ms later, at 2000 ms in all. This stops
    // 1 ms short of that.
    advance(1599);
    EXPECT_FLOAT_EQ(group->y, 0.0f) << "no scroll before the fade-in has ended";
    const long start = engine().frames.framesRun();
    advance(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    advance(2000);
    const long frames = engine().frames.framesRun() - start;
    EXPECT_FLOAT_EQ(find("mainmenubtn")->alpha, 1.0f);
    // The scroll moves 1.5 units on each frame whatever the time between frames, so the position
    // follows from the frame count: after 60 frames it is -90.
    EXPECT_NEAR(group->y, -1.5f * float(frames), 0.01f);

    // A pass ends on its 1065th frame: back at the top, faded out, fading in again over 3000 ms.
    while (group->y > -1596.0f + 1.5f * 0.5f) advance(1);
    // 1596 / 1.5 = 1064 frames for a pass. The loop's bound lies half a step earlier, at -1595.25,
    // so rounding cannot cost a frame: frame 1063 is at -1594.5 and goes on, frame 1064 at -1596
    // stops.
    EXPECT_NEAR(group->y, -1596.0f, 0.01f);
    EXPECT_EQ(engine().frames.framesRun() - start, 1064);
    // Runs exactly one more frame in steps of 1 ms, to catch the jump back to the top before the
    // new fade-in has got far.
    const long before = engine().frames.framesRun();
    while (engine().frames.framesRun() == before) advance(1);
    EXPECT_FLOAT_EQ(group->y, 0.0f);
    EXPECT_LT(group->alpha, 0.01f);
    advance(3000);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_LT(group->y, 0.0f);
}

TEST_F(CreditsTest, FromTheOptionsTheButtonReturnsAtOnceAndTheMenuMusicGoesOn) {
    game().audio.playBackground();
    show("options");
    ASSERT_TRUE(press("view"));
    advance(4400);
    // With the events cleared, a count of 0 below means the music was not started again, and
    // isPlaying shows that it never stopped.
    engine().audio.clearEvents();
    ASSERT_TRUE(press("mainmenubtn"));
    EXPECT_EQ(screenName(), "main_menu");
    EXPECT_EQ(plays(AudioChannels::kMenuMusic), 0);
    EXPECT_TRUE(engine().audio.isPlaying(AudioChannels::kMenuMusic));
    EXPECT_FALSE(engine().frames.has("credits scroll"));
}

TEST_F(CreditsTest, AfterTheEndingTheButtonWaitsForTheEndingMusicToFade) {
    game().audio.playEnding();
    // Set before the credits are shown. It marks that the player comes from the ending, and the
    // press on the button clears it.
    game().myending = true;
    show("credits");
    advance(4000);
    engine().audio.clearEvents();
    auto group = scroll();
    ASSERT_TRUE(press("mainmenubtn"));
    // Read after the press, so it is the place where the scroll stopped.
    const float stood = group->y;
    EXPECT_FALSE(game().myending);
    EXPECT_TRUE(faded(AudioChannels::kEndingMusic));
    advance(1999);
    EXPECT_FLOAT_EQ(group->y, stood) << "the credits stand still";
    EXPECT_EQ(screenName(), "credits");
    EXPECT_EQ(plays(AudioChannels::kMenuMusic), 0);
    // Pressed 1999 ms into the wait of 2000 ms. Had this press started the wait again, the menu
    // would not show 1 ms later; had it queued a second change, the menu music would have started
    // twice.
    ASSERT_TRUE(press("mainmenubtn"));
    advance(1);
    EXPECT_EQ(plays(AudioChannels::kMenuMusic), 1) << "a second press changes nothing";
    EXPECT_EQ(screenName(), "main_menu");
    advance(400);
    EXPECT_TRUE(find("btnstart"));
}

class EndingTest : public ScreensTest {
protected:
    // Fills the store with things the reset has to remove, a map and a ladder, and turns the sound
    // off, which the reset has to leave alone.
    void SetUp() override {
        setSettings("yes", "no", "english");
        setProgress("yes", "boatsidescene", "None");
        store().insertMemoryMaps("jscene1");
        store().insertRecord("Ladder", "images/objects/ladder.png", "No Message", "No Message");
        game::addChest(game());
        game().message = game::InfoPanelMode::Ending;
        game().myending = true;
    }
    // Searches the whole stage instead of the current view, because the text outlives the change
    // to the credits. An invisible parent or a total alpha of 0 counts as not shown.
    bool textShown(const std::string& content) {
        bool shown = false;
        engine().stage.walk([&](eng::DisplayObject& o, int) {
            if (o.kind() == eng::ObjectKind::Text && static_cast<eng::Text&>(o).text() == content &&
                o.shownUnder(&engine().stage.root()) && o.worldAlpha() > 0)
                shown = true;
        });
        return shown;
    }
};

TEST_F(EndingTest, TheEndingResetsAtOnceShowsTheClosingTextAndLeadsToTheCredits) {
    const std::string closing = game().pack().successMessages("Continued").value();
    show("ending");
    EXPECT_EQ(game().message, game::InfoPanelMode::Normal);
    EXPECT_EQ(box("gameProcess", "played"), "no");
    EXPECT_FALSE(game().gamePlayed);
    EXPECT_TRUE(store().selectMemoryMap().empty());
    const auto inventory = store().selectRecord();
    // Must be an ASSERT, because front on an empty list is undefined. The ladder is gone and only
    // the diary is left.
    ASSERT_EQ(inventory.size(), 1u);
    EXPECT_EQ(inventory.front().objectName, "Adventure Diary");
    EXPECT_EQ(box("settings", "sound"), "no");
    EXPECT_TRUE(textShown(closing));

    // The ending lasts 1900 ms and its text 2000 ms, so each limit is checked 1 ms before and
    // exactly on it.
    advance(1899);
    EXPECT_EQ(screenName(), "ending");
    EXPECT_TRUE(textShown(closing));
    advance(1);
    EXPECT_EQ(screenName(), "credits");
    advance(99);
    EXPECT_TRUE(textShown(closing)) << "the text stays over the start of the credits' cross-fade";
    advance(1);
    EXPECT_FALSE(textShown(closing));

    // The button leads back to a menu that offers a new game.
    advance(4000);
    ASSERT_TRUE(press("mainmenubtn"));
    // 2000 ms for the ending music to fade, then 400 ms for the change to the menu.
    advance(2400);
    EXPECT_EQ(screenName(), "main_menu");
    EXPECT_TRUE(find("btnstart"));
}

}  // namespace
