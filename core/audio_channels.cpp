/*
 * Starts and stops the game's sounds, holding an optional handle for each stream so that a later
 * call can stop or fade it. The play methods check the player's settings first, most after reading
 * them afresh, and set the volume by channel once the sound has started. An empty handle means
 * that there is nothing to stop.
 */
#include "core/audio_channels.h"

#include "engine/audio.h"
#include "engine/settings_box.h"

namespace game {

AudioChannels::AudioChannels(eng::Audio& audio, const eng::BoxStore& boxes) : audio_(audio), boxes_(boxes) {
    for (const auto* path :
         {&clickStream, &rainfallSound, &thunderSound, &inventoryopenMusic, &inventorycloseMusic})
        audio_.preload(*path);
}

void AudioChannels::getData() {
    copy_ = SettingsCopy::read(boxes_);
}

void AudioChannels::stopHandle(std::optional<int>& handle) {
    if (!handle) return;
    audio_.stop(*handle);
    handle.reset();
}

// The handle is forgotten at once while the fade still runs, so a later stop leaves the fading
// sound alone.
void AudioChannels::fadeHandle(std::optional<int>& handle, int ms) {
    if (!handle) return;
    audio_.fadeOut(*handle, ms);
    handle.reset();
}

void AudioChannels::playMusic(int channel, const std::string& path, std::optional<int>& handle, bool fadeIn,
                              float target, int fadeMs) {
    getData();
    // With music switched off, a stream still held by this handle is stopped as well, not just
    // refused.
    if (!copy_.music) {
        stopHandle(handle);
        return;
    }
    handle = audio_.play(channel, path, -1, fadeIn ? 5000 : 0);
    audio_.fadeVolume(channel, target, fadeMs);
}

void AudioChannels::playBackground() {
    playMusic(kMenuMusic, "music/bg.mp3", menuMusic_, true, 1.0f, 4000);
}

void AudioChannels::playGameMusic() {
    playMusic(kGameMusic, "music/gamemusic.mp3", gameMusic_, true, 1.0f, 4000);
}

void AudioChannels::playAll() {
    getData();
    // With music off this leaves the menu stream untouched, whereas playBackground() would stop
    // it.
    if (copy_.music) playBackground();
}

void AudioChannels::playEnding() {
    playMusic(kEndingMusic, "music/endmusic.mp3", endingMusic_, false, 0.7f, 7000);
}

// Fades the menu music; the ending music itself is faded by stopEndingMusic().
void AudioChannels::endingMusic() {
    fadeHandle(menuMusic_, kMusicFadeOutMs);
}

void AudioChannels::endingGameMusic() {
    fadeHandle(gameMusic_, kMusicFadeOutMs);
}

void AudioChannels::stopEndingMusic() {
    fadeHandle(endingMusic_, kEndingFadeOutMs);
}

void AudioChannels::playClick() {
    getData();
    if (!copy_.sound) {
        stopHandle(click_);
        return;
    }
    click_ = audio_.play(kClick, clickStream);
    audio_.setVolume(kClick, 0.4f);
}

void AudioChannels::playInventory(const std::string& kind) {
    // Stopped before the setting is checked, so the previous chest sound ends even when sound is
    // off. Any kind other than "1" counts as closing.
    stopHandle(chest_);
    getData();
    if (!copy_.sound) return;
    bool opening = kind == "1";
    chest_ = audio_.play(kChest, opening ? inventoryopenMusic : inventorycloseMusic);
    audio_.setVolume(kChest, opening ? 0.04f : 0.07f);
}

void AudioChannels::playRainfall() {
    stopHandle(rain_);
    if (!copy_.music) return;
    rain_ = audio_.play(kRain, rainfallSound, -1);
    audio_.setVolume(kRain, 0.07f);
}

void AudioChannels::playThunder() {
    stopHandle(thunder_);
    if (!copy_.music) return;
    thunder_ = audio_.play(kThunder, thunderSound);
    audio_.setVolume(kThunder, 0.1f);
}

void AudioChannels::stopExtraSound() {
    stopHandle(thunder_);
    stopHandle(rain_);
}

void AudioChannels::playDynamicSound(const std::string& path, std::optional<double> asked) {
    stopHandle(effect_);
    audio_.preload(path);
    getData();
    if (!copy_.sound) return;
    effect_ = audio_.play(kEffects, path);
    float volume = 0.2f;
    // Exact comparison works because 0.5 and 1.0 have exact binary forms. Any other request, such
    // as 0.4, keeps 0.2.
    if (asked && *asked == 0.5)
        volume = 0.5f;
    else if (asked && *asked == 1.0)
        volume = 1.0f;
    audio_.setVolume(kEffects, volume);
}

}  // namespace game
