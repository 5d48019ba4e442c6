#include "core/audio_channels.h"
#include "core/state_store.h"
#include "tests/scenes/stonecave_fixture.h"

// The boat's ending on virtual time, from the tap on the key to the change to the ending screen
// (whose reset is the front end's own).
class EndingTimelineTest : public LateIslandHarness {
protected:
    void SetUp() override {
        auto settings = g().boxes.open("settings");
        settings.store("music", "yes");
        settings.store("sound", "yes");
        settings.store("language", "english");
        settings.save();
        g().store->deleteStageRecord("insideboatscene", "Broken Wire");
        g().store->deleteStageRecord("insideboatscene", "Ignition");
        g().store->dynamicBoatStart();
        give("Star Pendant", "images/objects/cavetunnel/starpendant.png");
        g().audio.playGameMusic();
        enter("insideboatscene");
        e().audio.clearEvents();
        start_ = e().now();
    }
    // Lets time run to that many ms after the tap on the key.
    void at(int ms) { advance(int(start_ + ms - e().now())); }
    // A request of the game's to play that file, with the volume the channel was then set to.
    std::optional<float> played(const std::string& path) {
        const auto& events = e().audio.events();
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind != eng::AudioEvent::Play || events[i].path != path) continue;
            float volume = 1;
            for (size_t j = i + 1; j < events.size() && events[j].channel == events[i].channel; ++j)
                if (events[j].kind == eng::AudioEvent::SetVolume) volume = events[j].volume;
            return volume;
        }
        return std::nullopt;
    }
    bool fadedOut(int channel) {
        for (auto& ev : e().audio.events())
            if (ev.kind == eng::AudioEvent::FadeOut && ev.channel == channel) return true;
        return false;
    }
    bool chestShown() { return shown("chest"); }
    bool homeShown() {
        bool any = false;
        e().stage.walk([&](eng::DisplayObject& o, int) {
            auto* image = dynamic_cast<eng::Image*>(&o);
            any = any || (image && image->path() == "images/buttons/home.png" && eng::hitTestable(o));
        });
        return any;
    }

    std::int64_t start_ = 0;
};

TEST_F(EndingTimelineTest, EachStepOfTheEndingAtItsTime) {
    auto scene = e().scenes.current();
    ASSERT_TRUE(shownInScene("Key Inserted"));
    auto key = picture("images/objects/boatside/keyinserted.png");
    ASSERT_TRUE(key);
    EXPECT_FLOAT_EQ(key->x, 579);
    EXPECT_FLOAT_EQ(key->y, 303);
    ASSERT_TRUE(chestShown() && homeShown());
    tap("Key Inserted");

    // 0: the key turns, the motor starts, the way out and the HUD go, the fade begins.
    EXPECT_FALSE(shownInScene("Key Inserted"));
    EXPECT_FALSE(key->takesTaps());
    auto turned = picture("images/objects/boatside/keyinsertedon.png");
    ASSERT_TRUE(turned);
    EXPECT_FLOAT_EQ(turned->x, 579);
    EXPECT_TRUE(played("music/click.mp3"));
    EXPECT_TRUE(played("music/motorstart.mp3"));
    EXPECT_FALSE(shown("downarrow"));
    EXPECT_FALSE(chestShown());
    EXPECT_FALSE(homeShown());
    EXPECT_EQ(g().message, game::InfoPanelMode::Normal);

    at(999);
    EXPECT_EQ(info(), "");
    at(1000);
    EXPECT_EQ(info(), "You Started The Boat");
    EXPECT_EQ(g().message, game::InfoPanelMode::Ending);
    at(3500);
    EXPECT_GT(scene->view().alpha, 0.0f);
    EXPECT_LT(scene->view().alpha, 1.0f);
    EXPECT_FALSE(g().myending);
    EXPECT_FALSE(fadedOut(game::AudioChannels::kGameMusic));

    at(7000);
    EXPECT_FLOAT_EQ(scene->view().alpha, 0.0f);
    EXPECT_TRUE(g().myending);
    EXPECT_TRUE(fadedOut(game::AudioChannels::kGameMusic));

    at(7999);
    EXPECT_FALSE(played("music/endmusic.mp3"));
    at(8000);
    EXPECT_EQ(info(), "But Suddenly You Hear A Voice");
    at(10000);
    EXPECT_EQ(info(), success("Mom Voice"));
    EXPECT_TRUE(played("music/endmusic.mp3"));
    EXPECT_TRUE(e().audio.loops(game::AudioChannels::kEndingMusic));
    EXPECT_EQ(played("music/wakeup.mp3").value_or(-1), 1.0f);
    at(17000);
    EXPECT_EQ(info(), success("Boy Voice"));
    EXPECT_EQ(played("music/boyvoice.mp3").value_or(-1), 1.0f);

    at(24999);
    EXPECT_EQ(screenName(), "insideboatscene");
    EXPECT_EQ(info(), success("Boy Voice"));
    at(25000);
    EXPECT_EQ(screenName(), "ending");
    EXPECT_TRUE(scene->view().removed());
    EXPECT_EQ(info(), success("Boy Voice")) << "an ending-mode text stays for the ending screen";
    EXPECT_FALSE(chestShown());
}

TEST_F(EndingTimelineTest, TheEndCanBeClosedByATapButTheVoicesCannot) {
    tap("Key Inserted");
    at(1500);
    ASSERT_EQ(info(), success("The End"));
    tapAt(100, 300);
    EXPECT_EQ(info(), "");
    at(9000);
    tapAt(100, 300);
    EXPECT_EQ(info(), success("Voice"));
}

TEST_F(EndingTimelineTest, KeyInsertedThisVisitStartsTheSameEndingWithoutAClick) {
    g().store->resetAllProgress();
    g().store->deleteStageRecord("insideboatscene", "Broken Wire");
    addDiary("My Journey Map", "images/adventurebook/myjourneymap.png");
    give("Motor Boat Key", "images/objects/scene1/motorboatkeys.png");
    enter("insideboatscene");
    use("Motor Boat Key", "Ignition");
    e().audio.clearEvents();
    start_ = e().now();
    tap("Key Inserted");
    EXPECT_FALSE(played("music/click.mp3"));
    EXPECT_TRUE(played("music/motorstart.mp3"));
    at(1000);
    EXPECT_EQ(info(), success("The End"));
    at(25000);
    EXPECT_EQ(screenName(), "ending");
}

// A later visit with the key already in: a tap on it before the room's own HUD step is due. From
// that tap the HUD stays hidden and leads nowhere, the ending runs to its screen, and a finger on
// where the chest and home were changes nothing on the way.
TEST_F(EndingTimelineTest, AKeyTappedBeforeTheHudStepHoldsTheHudAndTheSceneToTheEnd) {
    eng::Point home{}, chest{};
    e().stage.walk([&](eng::DisplayObject& o, int) {
        auto* image = dynamic_cast<eng::Image*>(&o);
        if (image && image->path() == "images/buttons/home.png") home = o.contentCentre();
        if (image && image->path() == "images/buttons/story/chest.png") chest = o.contentCentre();
    });
    ASSERT_GT(home.x, 0);
    ASSERT_GT(chest.x, 0);
    ASSERT_TRUE(e().scenes.show("boatsidescene", eng::Effect::None));
    advance(2100);
    ASSERT_TRUE(e().scenes.show("insideboatscene", eng::Effect::None));
    // Past the touch guard, before the HUD's own step at 800 ms.
    advance(500);
    start_ = e().now();
    tap("Key Inserted");
    ASSERT_FALSE(shownInScene("Key Inserted"));
    for (int ms = 16; ms <= 25000; ms += 16) {
        at(ms);
        ASSERT_FALSE(chestShown()) << "at " << ms << " ms";
        ASSERT_FALSE(homeShown()) << "at " << ms << " ms";
        if (ms == 96 || ms == 400 || ms == 5000) {
            tapAt(chest.x, chest.y);
            tapAt(home.x, home.y);
            ASSERT_EQ(screenName(), "insideboatscene") << "at " << ms << " ms";
        }
    }
    at(25000);
    EXPECT_EQ(screenName(), "ending");
    advance(3000);
    EXPECT_FALSE(chestShown());
    EXPECT_FALSE(homeShown());
    EXPECT_FALSE(shown("groupInventory"));
}
