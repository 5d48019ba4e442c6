/*
 * Checks the game's sound channels and its touch guard against a real engine. Each test gets a
 * fresh fixture with its own temporary folder, calls AudioChannels or TouchGuard, and then reads
 * the outcome from the mixer, the log or counters. Time moves when a test calls advance, so fades
 * are checked without waiting. Several tests depend on the order of their calls, because settings
 * saved midway count from the next time they are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "core/audio_channels.h"
#include "core/box_catalogue.h"
#include "core/touch_guard.h"
#include "engine/engine.h"
#include "engine/settings_box.h"

namespace {

// Holds the engine, the box store and the sound channels under test, wired together and sharing
// one folder.
class AudioGuardTest : public ::testing::Test {
protected:
    AudioGuardTest() {
        // A random folder name keeps test processes running side by side from sharing saved
        // settings.
        dir_ = std::filesystem::temp_directory_path() /
               ("wendrel-audio-" + std::to_string(std::random_device{}()));
        // The order matters: the box store takes the engine's log, and the sound channels take
        // both the engine's mixer and the store.
        engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{dir_, dir_, 1, false});
        boxes_ = std::make_unique<eng::BoxStore>(dir_, game::boxCatalogue(), engine_->log);
        audio_ = std::make_unique<game::AudioChannels>(engine_->audio, *boxes_);
    }
    ~AudioGuardTest() override {
        // The channels were built on the engine's mixer, so they go first; the folder is deleted
        // last.
        audio_.reset();
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Saves through the same store that audio_ was given, which is how a test switches music or
    // sound off midway.
    void settings(const std::string& music, const std::string& sound) {
        auto box = boxes_->open("settings");
        box.store("music", music);
        box.store("sound", sound);
        box.store("language", "english");
        box.save();
    }
    eng::Audio& mixer() { return engine_->audio; }

    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::BoxStore> boxes_;
    std::unique_ptr<game::AudioChannels> audio_;
};

}  // namespace

TEST_F(AudioGuardTest, EffectVolumeIsExactlyHalfOrOneOrElseOneFifth) {
    // Each pair is the volume asked for and the one heard. 0.50001 shows that the match is exact
    // rather than rounded, 0.1 that a quieter request is raised to 0.2, and nullopt that no
    // request gets 0.2 as well.
    const std::pair<std::optional<double>, float> cases[] = {
        {0.4, 0.2f}, {0.5, 0.5f}, {1.0, 1.0f},          {0.3, 0.2f},
        {0.7, 0.2f}, {0.1, 0.2f}, {std::nullopt, 0.2f}, {0.50001, 0.2f}};
    for (const auto& [asked, heard] : cases) {
        audio_->playDynamicSound("music/click.mp3", asked);
        // A failure that prints -1 is the case with no volume asked for.
        EXPECT_FLOAT_EQ(mixer().channelVolume(game::AudioChannels::kEffects), heard) << asked.value_or(-1);
        EXPECT_TRUE(mixer().isPlaying(game::AudioChannels::kEffects));
    }
}

TEST_F(AudioGuardTest, AnEffectCutsTheOneBeforeAndSoundOffPlaysNothingButStillStops) {
    audio_->playDynamicSound("music/door.mp3", 0.4);
    audio_->playDynamicSound("music/buzz.mp3", 0.3);
    EXPECT_EQ(mixer().pathOn(game::AudioChannels::kEffects), "music/buzz.mp3");
    settings("yes", "no");
    audio_->playDynamicSound("music/beep.mp3", 0.4);
    // The buzz was still on this channel, so this shows that the refused beep stopped it as well
    // as not starting.
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kEffects));
    audio_->playClick();
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kClick));
    audio_->playInventory("1");
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kChest));
}

TEST_F(AudioGuardTest, ChestSoundsByKind) {
    // "x" is neither of the two usual kinds and shares the closing sound and volume with "2".
    const std::tuple<std::string, std::string, float> cases[] = {{"1", "music/openinventory.mp3", 0.04f},
                                                                 {"2", "music/closeinventory.mp3", 0.07f},
                                                                 {"x", "music/closeinventory.mp3", 0.07f}};
    for (const auto& [kind, path, volume] : cases) {
        audio_->playInventory(kind);
        EXPECT_EQ(mixer().pathOn(game::AudioChannels::kChest), path);
        EXPECT_FLOAT_EQ(mixer().channelVolume(game::AudioChannels::kChest), volume);
    }
}

TEST_F(AudioGuardTest, MusicOffStopsTheMusicAndRainAndThunderFollowTheLastRead) {
    audio_->playBackground();
    EXPECT_TRUE(mixer().isPlaying(game::AudioChannels::kMenuMusic));
    EXPECT_TRUE(mixer().loops(game::AudioChannels::kMenuMusic));
    // Full volume is checked after 5000 ms, which leaves time for a fade-in to end.
    engine_->advance(5000);
    EXPECT_FLOAT_EQ(mixer().effectiveVolume(game::AudioChannels::kMenuMusic), 1.0f);
    audio_->playRainfall();
    EXPECT_TRUE(mixer().isPlaying(game::AudioChannels::kRain));
    // Saving alone changes nothing yet: thunder still plays from the earlier read. playBackground
    // then reads the new "no", and the rain call after it obeys that. Moving playBackground ahead
    // of the thunder would break the test.
    settings("no", "yes");
    audio_->playThunder();  // the copy still says yes
    EXPECT_TRUE(mixer().isPlaying(game::AudioChannels::kThunder));
    audio_->playBackground();  // reads "no": stops the menu music
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kMenuMusic));
    audio_->playRainfall();
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kRain));
    // With music off, neither of these may start its channel.
    audio_->playGameMusic();
    audio_->playEnding();
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kGameMusic));
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kEndingMusic));
}

TEST_F(AudioGuardTest, StopsAndFadesOfSoundsNeverStartedDoNothing) {
    // Compared with the count at the start, not with zero, so events from setting up would not
    // matter.
    size_t before = mixer().events().size();
    audio_->stopExtraSound();
    audio_->endingMusic();
    audio_->endingGameMusic();
    audio_->stopEndingMusic();
    EXPECT_EQ(mixer().events().size(), before);
}

TEST_F(AudioGuardTest, EndingMusicFadesToSevenTenthsAndMenuMusicFadesOutInASecond) {
    audio_->playEnding();
    engine_->advance(7000);
    EXPECT_NEAR(mixer().effectiveVolume(game::AudioChannels::kEndingMusic), 0.7f, 0.001f);
    audio_->playBackground();
    // Despite its name, endingMusic fades out the menu music started just above; playEnding is the
    // call that starts the ending music.
    audio_->endingMusic();
    // Ten more than the fade's length puts the check just past its end.
    engine_->advance(game::AudioChannels::kMusicFadeOutMs + 10);
    EXPECT_FALSE(mixer().isPlaying(game::AudioChannels::kMenuMusic));
}

TEST_F(AudioGuardTest, GuardSwallowsTapsButNotTouchesAndLeavesTheBottomOpen) {
    auto& root = engine_->stage.root();
    game::TouchGuard guard(engine_->display, engine_->log);
    int taps = 0, released = 0;
    // Fills the whole 856 by 476 area beneath the guard, so a tap that gets through is counted.
    auto below = engine_->display.rect(root, 0, 0, 856, 476);
    below->addTap("t", [&](const eng::TapEvent&) { return ++taps > 0; });
    engine_->display.button(
        root, {.normal = "images/buttons/story/downarrow.png", .onRelease = [&] { ++released; }}, 738, 428);
    // Inserted after the rectangle and the button, so the guard lies over both.
    root.insertObject(guard.addProtection());

    engine_->stage.finger(400, 200);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(engine_->log.contains("touch protection"));
    // The button answers to a touch being released, not to a tap, so it works through the guard.
    engine_->stage.finger(738, 428);
    EXPECT_EQ(released, 1);
    // With three of the 476 units left open, the gap starts at 473, and 474.5 falls inside it.
    engine_->stage.tap(400, 474.5f);  // the bottom three units are not covered
    EXPECT_EQ(taps, 1);
}

TEST_F(AudioGuardTest, OnlyTheNewestGuardIsRemovedAndASecondRemovalSaysSo) {
    auto& root = engine_->stage.root();
    game::TouchGuard guard(engine_->display, engine_->log);
    guard.removeProtection();
    EXPECT_TRUE(engine_->log.contains("already removed"));
    // Without clearing, the message from the first removal would satisfy the later check.
    engine_->log.clear();
    auto first = guard.addProtection();
    root.insertObject(first);
    auto second = guard.addProtection();
    root.insertObject(second);
    guard.removeProtection();
    EXPECT_TRUE(second->removed());
    EXPECT_FALSE(first->removed());
    // The guard remembers just the newest protection, so this call finds nothing to remove even
    // though the first is still in place.
    guard.removeProtection();
    EXPECT_TRUE(engine_->log.contains("already removed"));
    EXPECT_FALSE(first->removed());
}
