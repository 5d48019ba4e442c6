/*
 * Plays sounds on fixed SDL_mixer channels, decoding a path into a chunk on first use and
 * answering from the cache afterwards. Everything that touches the mixer depends on open_, which
 * the constructor sets only once the device is open; until then the calls do nothing. A chunk has
 * to outlive its playback, which fixes the order of the destructor.
 */
#include "engine/sdl/sdl_mixer_output.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/log.h"

namespace eng::sdl {

SdlMixerOutput::SdlMixerOutput(AssetLibrary& assets, Log& log) : assets_(assets), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.print(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.print(std::string("no sound: ") + Mix_GetError());
        // The destructor returns early while open_ is false, so what was started is undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kMixerChannels);
    // Every channel has a fixed use, so none is lent out to a play that asks for any channel.
    Mix_ReserveChannels(kMixerChannels);
}

SdlMixerOutput::~SdlMixerOutput() {
    if (!open_) return;
    // -1 halts all channels, so no chunk is still playing when the cache frees it.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerOutput::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second.get();
    ChunkPtr loaded;
    if (auto file = assets_.locate(path)) {
        loaded.reset(Mix_LoadWAV(file->string().c_str()));
        if (!loaded) log_.print("unreadable sound " + path + ": " + Mix_GetError());
    } else {
        assets_.reportMissing(path);
    }
    Mix_Chunk* raw = loaded.get();
    chunks_.emplace(path, std::move(loaded));
    return raw;
}

void SdlMixerOutput::preload(const std::string& path) {
    if (open_) chunk(path);
}

void SdlMixerOutput::start(int channel, const std::string& path, int loops) {
    if (!valid(channel)) return;
    // Halting first means that a missing sound leaves the channel silent instead of letting the
    // old one run on.
    Mix_HaltChannel(channel);
    if (Mix_Chunk* sound = chunk(path)) Mix_PlayChannel(channel, sound, loops < 0 ? -1 : loops);
}

void SdlMixerOutput::stop(int channel) {
    if (valid(channel)) Mix_HaltChannel(channel);
}

void SdlMixerOutput::setVolume(int channel, float volume) {
    if (!valid(channel)) return;
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
    int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(channel, level);
}

bool SdlMixerOutput::playing(int channel) const {
    return valid(channel) && Mix_Playing(channel) != 0;
}

}  // namespace eng::sdl
