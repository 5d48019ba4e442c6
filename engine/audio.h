#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Where sound really goes: the SDL mixer in a window, nowhere headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void preload(const std::string& path) = 0;
    // loops: 0 once, -1 forever.
    virtual void start(int channel, const std::string& path, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    // False once a sound played once has come to its end.
    virtual bool playing(int channel) const = 0;
};

class SilentOutput : public AudioOutput {
public:
    void preload(const std::string&) override {}
    void start(int, const std::string&, int) override {}
    void stop(int) override {}
    void setVolume(int, float) override {}
    bool playing(int) const override { return true; }
};

// What the game asked of the audio, kept for tests.
struct AudioEvent {
    enum Kind { Preload, Play, Stop, SetVolume, FadeVolume, FadeOut };
    Kind kind;
    std::int64_t time;
    int channel;
    std::string path;
    int loops = 0;     // Play: 0 once, -1 forever
    float volume = 0;  // SetVolume, FadeVolume: the target
    int ms = 0;        // Play: the fade-in; FadeVolume, FadeOut: the length
};

// Numbered channels with a channel volume and a playback fade, both on virtual time. The loudness
// sent to the output is the channel volume times the fade.
class Audio {
public:
    static constexpr int kChannels = 16;

    explicit Audio(AudioOutput& output) : output_(&output) {}
    void setOutput(AudioOutput& output) { output_ = &output; }

    void preload(const std::string& path);
    // Starts a sound on a channel, halting what played there; returns the channel.
    int play(int channel, const std::string& path, int loops = 0, int fadeInMs = 0);
    void stop(int channel);
    void setVolume(int channel, float volume);
    void fadeVolume(int channel, float target, int ms);
    void fadeOut(int channel, int ms);

    bool isPlaying(int channel) const;
    const std::string& pathOn(int channel) const;
    float channelVolume(int channel) const;
    float effectiveVolume(int channel) const;
    bool loops(int channel) const;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    void advance(std::int64_t now);
    // True while a volume or a fade moves, which needs stepping as time goes by.
    bool ramping() const;

private:
    struct Ramp {
        bool active = false;
        float from = 0, to = 0;
        std::int64_t start = 0;
        int ms = 0;
        float at(std::int64_t now) const;
    };
    struct Channel {
        std::string path;
        bool playing = false;
        int loops = 0;
        float volume = 1;
        float fade = 1;
        Ramp volumeRamp;
        Ramp fadeRamp;
        bool stopAfterFade = false;
        float sent = -1;
    };
    bool valid(int channel) const { return channel >= 1 && channel < kChannels; }
    void record(AudioEvent event);
    void send(int channel);

    AudioOutput* output_;
    std::array<Channel, kChannels> channels_{};
    std::vector<AudioEvent> events_;
    std::int64_t now_ = 0;
};

}  // namespace eng
