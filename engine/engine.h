#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/approximate_text_metrics.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/display_factory.h"
#include "engine/errors.h"
#include "engine/frame_events.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace eng {

struct EngineConfig {
    std::filesystem::path assetRoot;
    std::filesystem::path documentsDir;
    std::uint64_t seed = 1;
    bool echoLog = true;
};

// Everything the game stands on, on one virtual clock. A window drives `advance` by the real
// clock; tests and the driver drive it by chosen steps. Nothing else reads a clock.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();

    void advance(int ms);
    std::int64_t now() const { return timers.now(); }
    // The earliest virtual time at which advancing would do anything: now while something moves on
    // its own (a tween, a playing sprite, a volume ramp), else the next timer or logical frame with
    // a handler; -1 when nothing waits on time at all.
    std::int64_t nextDue() const;

    // The device and the audio output default to fakes that remember what they were asked.
    void setDevice(Device& device) { device_ = &device; }
    void setAudioOutput(AudioOutput& output) { audio.setOutput(output); }
    Device& device() { return *device_; }
    FakeDevice& fakeDevice() { return fakeDevice_; }

    EngineConfig config;
    Log log;
    ErrorDispatcher errors{log};
    Random random;
    Timers timers{errors};
    Tweens tweens{errors, timers};
    FrameEvents frames{errors};
    AssetLibrary assets;
    ApproximateTextMetrics approximateMetrics;
    Stage stage{errors};
    Display display;
    SilentOutput silentOutput;
    Audio audio{silentOutput};
    SceneManager scenes{stage, timers, tweens, errors};

private:
    FakeDevice fakeDevice_{log};
    Device* device_ = &fakeDevice_;
    std::int64_t nextFrameAt_ = 0;
    long frameIndex_ = 0;
};

}  // namespace eng
