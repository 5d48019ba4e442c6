/*
 * Checks volumes, fades and the replacing of one playback by another, moving the engine's virtual
 * time forward by hand.
 */
#include "tests/engine/engine_fixture.h"

class AudioTest : public EngineTest {};

TEST_F(AudioTest, EffectiveVolumeIsChannelVolumeTimesFadeOnVirtualTime) {
    auto& a = e().audio;
    a.setVolume(1, 0);
    EXPECT_EQ(a.play(1, "music/bg.mp3", -1, 5000), 1);
    a.fadeVolume(1, 1, 4000);
    e().advance(2000);
    EXPECT_NEAR(a.channelVolume(1), 0.5f, 0.01f);
    // After 2000 ms the channel fade stands at 2000/4000 = 0.5 and the fade-in given to play at
    // 2000/5000 = 0.4, so 0.2 is heard.
    EXPECT_NEAR(a.effectiveVolume(1), 0.5f * 0.4f, 0.01f);
    e().advance(3000);
    EXPECT_FLOAT_EQ(a.effectiveVolume(1), 1.0f);
    EXPECT_TRUE(a.loops(1));
}

TEST_F(AudioTest, FadeOutStopsThePlaybackAndAPlayHaltsWhatWasThere) {
    auto& a = e().audio;
    a.play(9, "music/door.mp3");
    a.play(9, "music/buzz.mp3");
    EXPECT_EQ(a.pathOn(9), "music/buzz.mp3");
    a.play(2, "music/gamemusic.mp3", -1);
    a.fadeOut(2, 1000);
    e().advance(500);
    EXPECT_TRUE(a.isPlaying(2));
    // 500 + 600 = 1100 ms, just past the 1000 ms fade.
    e().advance(600);
    EXPECT_FALSE(a.isPlaying(2));
    a.stop(7);  // nothing there: harmless
    a.fadeOut(7, 100);
    EXPECT_EQ(a.events().back().kind, eng::AudioEvent::FadeOut);
}
