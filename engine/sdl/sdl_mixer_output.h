#pragma once
#include <array>
#include <string>
#include <unordered_map>

#include "engine/audio.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {
class AssetLibrary;
class Log;
}  // namespace eng

namespace eng::sdl {

// Sound through SDL_mixer. Every file, music included, is decoded once into a chunk and kept by
// path, and plays on the mixer channel of the same number: two music tracks can then overlap in
// a cross-fade, which SDL_mixer's single music stream cannot do. Without an audio device it
// stays silent and says so once.
class SdlMixerOutput : public AudioOutput {
public:
    SdlMixerOutput(AssetLibrary& assets, Log& log);
    ~SdlMixerOutput() override;
    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    bool ok() const { return open_; }

    void preload(const std::string& path) override;
    void start(int channel, const std::string& path, int loops) override;
    void stop(int channel) override;
    void setVolume(int channel, float volume) override;
    bool playing(int channel) const override;

    size_t cachedSounds() const { return chunks_.size(); }

    static constexpr int kMixerChannels = Audio::kChannels > 16 ? Audio::kChannels : 16;

private:
    Mix_Chunk* chunk(const std::string& path);
    bool valid(int channel) const { return open_ && channel >= 0 && channel < kMixerChannels; }

    AssetLibrary& assets_;
    Log& log_;
    bool open_ = false;
    std::unordered_map<std::string, ChunkPtr> chunks_;  // null: missing or unreadable, asked once
};

}  // namespace eng::sdl
