/*
 * Checks the SDL sound output and the SDL device services against the real libraries. The sound
 * tests hand a mixer to the fixture's engine, start and fade tracks through the engine's audio,
 * move the engine's time forward, and then read the result both from the mixer and from
 * SDL_mixer's own channel volumes. The device tests need no fixture and look at the event queue
 * and the log instead.
 */
#include <gtest/gtest.h>

#include "engine/sdl/sdl_device.h"
#include "engine/sdl/sdl_mixer_output.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using eng::sdl::SdlMixerOutput;

class MixerTest : public PlatformTest {};

TEST_F(MixerTest, AMissingSoundIsLoggedOnceAndIgnored) {
    SdlMixerOutput mixer(engine().assets, engine().log);
    ASSERT_TRUE(mixer.ok());
    engine().setAudioOutput(mixer);
    engine().audio.preload("music/nothere.mp3");
    engine().audio.play(9, "music/nothere.mp3");
    engine().audio.play(9, "music/nothere.mp3", -1);
    engine().advance(50);
    EXPECT_EQ(logLinesWith("music/nothere.mp3"), 1);
    EXPECT_FALSE(mixer.playing(9));
    // The engine belongs to the fixture and lives longer than this local mixer, so it gets its
    // silent output back before the mixer is destroyed.
    engine().setAudioOutput(engine().silentOutput);
}

TEST_F(MixerTest, TwoMusicTracksPlayAtOnceOnTheirChannelsAtTheirVolumes) {
    writeTone("music/bg.wav", 2000);
    writeTone("music/gamemusic.wav", 2000);
    SdlMixerOutput mixer(engine().assets, engine().log);
    ASSERT_TRUE(mixer.ok());
    engine().setAudioOutput(mixer);
    engine().audio.play(1, "music/bg.wav", -1);
    engine().audio.play(2, "music/gamemusic.wav", -1, 1000);
    engine().audio.fadeOut(1, 1000);
    // Half of both 1000 ms fades has passed here: channel 1 is on its way down and channel 2 on
    // its way up, so both stand near 64 of SDL_mixer's 128. The next 600 ms carry them past the
    // end.
    engine().advance(500);
    EXPECT_TRUE(mixer.playing(1)) << "SDL_mixer's one music stream could not do this cross-fade";
    EXPECT_TRUE(mixer.playing(2));
    EXPECT_NEAR(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2, 2);
    EXPECT_NEAR(Mix_Volume(2, -1), MIX_MAX_VOLUME / 2, 2);
    engine().advance(600);
    EXPECT_FALSE(mixer.playing(1)) << "the faded-out track is stopped";
    EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(mixer.cachedSounds(), 2u);
    engine().audio.play(1, "music/bg.wav", -1);
    EXPECT_EQ(mixer.cachedSounds(), 2u) << "a file is decoded once";
    engine().audio.stop(2);
    EXPECT_FALSE(mixer.playing(2));
    EXPECT_EQ(logLinesWith("music/"), 0);
    engine().setAudioOutput(engine().silentOutput);
}

TEST(SdlDeviceTest, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"https://example.org/game", true},
                 {"http://example.org", true},
                 {"mailto:team@example.org", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://a b", false},
                 {"; rm -rf ~", false},
                 {"", false},
                 {"HTTPS:/x", false}};
    for (auto c : cases) EXPECT_EQ(eng::sdl::SdlDevice::outsideAddress(c.url), c.opened) << c.url;
}

TEST(SdlDeviceTest, LeavingTheAppPostsAQuitAndOddAddressesAreRefused) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    eng::Log log;
    log.setEcho(false);
    eng::sdl::SdlDevice device(log);
    device.vibrate();
    device.hideStatusBar();
    device.exitApp();
    SDL_Event event;
    // The whole queue is drained, as other events may stand before the quit.
    bool quit = false;
    while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
    EXPECT_TRUE(quit);
    device.openUrl("file:///etc/passwd");
    EXPECT_TRUE(log.contains("refused to open \"file:///etc/passwd\""));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace platform_test
