#pragma once
#include <memory>
#include <string>

#include "engine/engine.h"

namespace app {

// Which effect the demo's next change of screen uses: every effect in turn.
class DemoTour {
public:
    eng::Effect next();
    eng::Effect last() const { return last_; }
    static std::string describe(eng::Effect effect);

private:
    int index_ = 0;
    eng::Effect last_ = eng::Effect::None;
};

// A look at the platform layer: a background image, a sprite, a text wrapped in its box in each
// of English, Arabic, Thai and Japanese, a spinning picture (a tween), a running clock (a timer)
// and a button that changes to the second demo screen.
class DemoScreen : public eng::Screen {
public:
    DemoScreen(eng::Engine& engine, std::shared_ptr<DemoTour> tour);
    ~DemoScreen() override;

    static constexpr const char* kButtonName = "btnstart";

private:
    void addTextBox(const std::string& title, const std::string& text, float left, float top,
                    eng::TextAlign align);

    eng::Engine& engine_;
    std::shared_ptr<DemoTour> tour_;
    eng::TimerId clock_ = 0;
};

// The screen the demo's button leads to; its button leads back, with the next effect.
class DemoSecondScreen : public eng::Screen {
public:
    DemoSecondScreen(eng::Engine& engine, std::shared_ptr<DemoTour> tour);
};

// Registers the two screens as "demo" and "demo2".
void registerDemoScreens(eng::Engine& engine);

}  // namespace app
