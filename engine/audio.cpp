/*
 * Keeps the state of the sound channels and passes it on to an output that makes the sound. Each
 * channel has a volume and a separate fade factor, and send gives the output their product. Ramps
 * are only noted when a fade is asked for; advance must be called with the current time to move
 * them and to notice sounds that have ended. Calls such as play and stop are also recorded as
 * events.
 */
#include "engine/audio.h"

#include <algorithm>

namespace eng {

float Audio::Ramp::at(std::int64_t now) const {
    // Returning the target itself at the end avoids a rounding remainder. From 0 to 1 over 500 ms,
    // 200 ms after the start gives 0.4.
    if (ms <= 0 || now >= start + ms) return to;
    float t = float(now - start) / float(ms);
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

void Audio::record(AudioEvent event) {
    // Replaces the 0 that callers put in the time field.
    event.time = now_;
    events_.push_back(std::move(event));
    // Drops the oldest 25000 in one go, so indexes into events_ do not stay valid across calls.
    if (events_.size() > 50000) events_.erase(events_.begin(), events_.begin() + 25000);
}

void Audio::send(int channel) {
    Channel& c = channels_[channel];
    float v = std::clamp(c.volume * c.fade, 0.0f, 1.0f);
    // Skips the output call when the level has not changed, as advance comes here for each playing
    // channel.
    if (v != c.sent) {
        c.sent = v;
        output_->setVolume(channel, v);
    }
}

void Audio::preload(const std::string& path) {
    record({AudioEvent::Preload, 0, 0, path});
    output_->preload(path);
}

int Audio::play(int channel, const std::string& path, int loops, int fadeInMs) {
    if (!valid(channel)) return 0;
    Channel& c = channels_[channel];
    if (c.playing) output_->stop(channel);
    c.path = path;
    c.playing = true;
    c.loops = loops;
    c.stopAfterFade = false;
    c.fadeRamp = {};
    c.fade = 1;
    if (fadeInMs > 0) {
        c.fade = 0;
        c.fadeRamp = {true, 0, 1, now_, fadeInMs};
    }
    record({AudioEvent::Play, 0, channel, path, loops, c.volume, fadeInMs});
    // No clamped level equals -1, so send is sure to pass the volume on, and does so before the
    // sound starts.
    c.sent = -1;
    send(channel);
    output_->start(channel, path, loops);
    return channel;
}

void Audio::stop(int channel) {
    if (!valid(channel)) return;
    Channel& c = channels_[channel];
    record({AudioEvent::Stop, 0, channel, c.path});
    if (c.playing) output_->stop(channel);
    c.playing = false;
    c.fadeRamp = {};
    c.stopAfterFade = false;
}

void Audio::setVolume(int channel, float volume) {
    if (!valid(channel)) return;
    Channel& c = channels_[channel];
    c.volume = std::clamp(volume, 0.0f, 1.0f);
    // Ends a running volume fade, which would otherwise overwrite the new value at the next
    // advance.
    c.volumeRamp = {};
    record({AudioEvent::SetVolume, 0, channel, c.path, 0, c.volume});
    send(channel);
}

void Audio::fadeVolume(int channel, float target, int ms) {
    if (!valid(channel)) return;
    Channel& c = channels_[channel];
    target = std::clamp(target, 0.0f, 1.0f);
    record({AudioEvent::FadeVolume, 0, channel, c.path, 0, target, ms});
    c.volumeRamp = {true, c.volume, target, now_, ms};
    if (ms <= 0) {
        c.volume = target;
        c.volumeRamp = {};
        send(channel);
    }
}

void Audio::fadeOut(int channel, int ms) {
    if (!valid(channel)) return;
    Channel& c = channels_[channel];
    record({AudioEvent::FadeOut, 0, channel, c.path, 0, 0, ms});
    if (!c.playing) return;
    // Starts from the present fade, so fading out halfway through a fade-in goes down from there
    // without a jump.
    c.fadeRamp = {true, c.fade, 0, now_, ms};
    c.stopAfterFade = true;
    // With no duration the ramp is already over, and advancing to the same time stops the channel
    // at once.
    if (ms <= 0) advance(now_);
}

bool Audio::isPlaying(int channel) const {
    return valid(channel) && channels_[channel].playing;
}

const std::string& Audio::pathOn(int channel) const {
    static const std::string none;
    return valid(channel) ? channels_[channel].path : none;
}

float Audio::channelVolume(int channel) const {
    return valid(channel) ? channels_[channel].volume : 0;
}

float Audio::effectiveVolume(int channel) const {
    if (!isPlaying(channel)) return 0;
    return channels_[channel].volume * channels_[channel].fade;
}

bool Audio::loops(int channel) const {
    return valid(channel) && channels_[channel].loops != 0;
}

bool Audio::ramping() const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [](const Channel& c) { return c.volumeRamp.active || c.fadeRamp.active; });
}

void Audio::advance(std::int64_t now) {
    now_ = now;
    for (int i = 1; i < kChannels; ++i) {
        Channel& c = channels_[i];
        if (c.volumeRamp.active) {
            c.volume = c.volumeRamp.at(now);
            // at has just returned the exact target, so clearing the ramp leaves the volume there.
            if (now >= c.volumeRamp.start + c.volumeRamp.ms) c.volumeRamp = {};
        }
        if (c.fadeRamp.active) {
            c.fade = c.fadeRamp.at(now);
            if (now >= c.fadeRamp.start + c.fadeRamp.ms) {
                c.fadeRamp = {};
                if (c.stopAfterFade) {
                    c.stopAfterFade = false;
                    c.playing = false;
                    output_->stop(i);
                }
            }
        }
        // Comes after the ramps, so a channel that a fade-out has just stopped is neither asked
        // about nor sent a volume.
        if (c.playing && c.loops == 0 && !output_->playing(i)) c.playing = false;
        if (c.playing) send(i);
    }
}

}  // namespace eng
