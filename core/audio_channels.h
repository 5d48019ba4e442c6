#pragma once
#include <optional>
#include <string>

#include "core/settings_copy.h"

namespace eng {
class Audio;
class BoxStore;
}  // namespace eng

namespace game {

// Every sound of the game, on fixed channels. Each operation honours the box "settings": music
// for the three music streams, the rain and the thunder; sound for the click, the chest and the
// effects. Rain and thunder use the copy of the settings as last read; the rest read the box.
class AudioChannels {
public:
    static constexpr int kMenuMusic = 1, kGameMusic = 2, kEndingMusic = 3, kClick = 5, kChest = 6, kRain = 7,
                         kThunder = 8, kEffects = 9;
    // Fade-outs that no caller times: the menu and game music make way in a second; the ending
    // music takes the two seconds that the credits wait before the menu music comes back.
    static constexpr int kMusicFadeOutMs = 1000, kEndingFadeOutMs = 2000;

    inline static const std::string clickStream = "music/click.mp3";
    inline static const std::string rainfallSound = "music/rain.mp3";
    inline static const std::string thunderSound = "music/thunder.wav";
    inline static const std::string inventoryopenMusic = "music/openinventory.mp3";
    inline static const std::string inventorycloseMusic = "music/closeinventory.mp3";

    // Loads the five short sounds once.
    AudioChannels(eng::Audio& audio, const eng::BoxStore& boxes);

    void getData();
    void playBackground();
    void playGameMusic();
    void playAll();
    void playEnding();
    void endingMusic();
    void endingGameMusic();
    void stopEndingMusic();
    void playClick();
    void playInventory(const std::string& kind);
    void playRainfall();
    void playThunder();
    void stopExtraSound();
    // Channel 9 carries one effect at a time; the volume is 0.5 or 1 when asked exactly, else 0.2.
    void playDynamicSound(const std::string& path, std::optional<double> asked = std::nullopt);

    const SettingsCopy& settingsCopy() const { return copy_; }

private:
    void playMusic(int channel, const std::string& path, std::optional<int>& handle, bool fadeIn,
                   float target, int fadeMs);
    void stopHandle(std::optional<int>& handle);
    void fadeHandle(std::optional<int>& handle, int ms);

    eng::Audio& audio_;
    const eng::BoxStore& boxes_;
    SettingsCopy copy_;
    std::optional<int> menuMusic_, gameMusic_, endingMusic_, click_, chest_, rain_, thunder_, effect_;
};

}  // namespace game
