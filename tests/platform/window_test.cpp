/*
 * Drives the input, letterbox and window code with made-up SDL events and checks what reaches the
 * stage. A full-screen target in the fixture records taps and touch phases, first from events
 * given straight to an input mapper and then from events pushed onto SDL's queue while a window
 * loop runs. Positions start as window pixels or, for fingers, as parts of the window, and arrive
 * in content units, 856 wide and 476 high. The last test takes the display away and expects the
 * loop to report it and give a non-zero answer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/input_mapper.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/window_loop.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using eng::TouchPhase;

// Remembers what reached a full-screen target.
class InputTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto target =
            engine().display.rect(engine().stage.root(), 0, 0, eng::kContentWidth, eng::kContentHeight);
        target->addTap([this](const eng::TapEvent& e) {
            taps.push_back({e.x, e.y});
            return true;
        });
        target->addTouch([this](const eng::TouchEvent& e) {
            phases.push_back(e.phase);
            return true;
        });
    }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint32 window = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union in which the window ID lies at the same place for motion and button
        // events, so one assignment serves both; the coordinates do not, hence the two branches
        // below.
        e.button.windowID = window;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, Uint32 window = 0) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = window;
        return e;
    }

    std::vector<eng::Point> taps;
    std::vector<TouchPhase> phases;
};

TEST_F(InputTest, MouseAndFingerGiveTouchesAndATapOnlyForAShortMove) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<TouchPhase> phases;
        size_t taps;
    } cases[] = {
        {"a click",
         {mouse(SDL_MOUSEBUTTONDOWN, 100, 100), mouse(SDL_MOUSEBUTTONUP, 104, 103)},
         {TouchPhase::Began, TouchPhase::Ended},
         1},
        {"a drag",
         {mouse(SDL_MOUSEBUTTONDOWN, 100, 100), mouse(SDL_MOUSEMOTION, 130, 100),
          mouse(SDL_MOUSEBUTTONUP, 130, 100)},
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended},
         0},
        {"mouse events made up from a touch",
         {mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID),
          mouse(SDL_MOUSEBUTTONUP, 100, 100, SDL_TOUCH_MOUSEID)},
         {},
         0},
        {"a finger, with a second finger that changes nothing",
         {finger(SDL_FINGERDOWN, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2),
          finger(SDL_FINGERUP, 0.1f, 0.1f, 2), finger(SDL_FINGERMOTION, 0.505f, 0.5f),
          finger(SDL_FINGERUP, 0.505f, 0.5f)},
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended},
         1},
        {"a press in a letterbox bar",
         {mouse(SDL_MOUSEBUTTONDOWN, -5, 100), mouse(SDL_MOUSEBUTTONUP, -5, 100),
          mouse(SDL_MOUSEBUTTONDOWN, 100, 480), mouse(SDL_MOUSEBUTTONUP, 100, 480)},
         {},
         0},
    };
    // Each case has a mapper of its own, so no press carries over. The click moves 4 and 3 units,
    // 5 in all, and still taps; the drag moves 30 and does not. The finger moves 0.005 of 856,
    // about 4.3, and taps. The bar presses at x -5 and y 480 lie outside the content and must not
    // even begin a touch.
    for (auto& c : cases) {
        taps.clear();
        phases.clear();
        eng::sdl::InputMapper input(engine().stage);
        for (auto& e : c.events) input.handle(e);
        EXPECT_EQ(phases, c.phases) << c.what;
        EXPECT_EQ(taps.size(), c.taps) << c.what;
        EXPECT_FALSE(input.pressed()) << c.what;
    }
    ASSERT_EQ(taps.size(), 0u);
    eng::sdl::InputMapper input(engine().stage);
    input.handle(finger(SDL_FINGERDOWN, 0.25f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 0.25f, 0.5f));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_FLOAT_EQ(taps[0].x, 214) << "a finger's position is in content units";
    EXPECT_FLOAT_EQ(taps[0].y, 238);
}

TEST(LetterboxTest, TheContentIsScaledUniformlyAndCentred) {
    // 1712 / 856 is 2 and 1200 / 476 is about 2.5; the smaller is the scale. The content is then
    // 952 high, which leaves 248, or 124 above and below.
    auto wide = eng::sdl::Letterbox::fit(1712, 1200);
    EXPECT_FLOAT_EQ(wide.scale, 2);
    EXPECT_FLOAT_EQ(wide.left, 0);
    EXPECT_FLOAT_EQ(wide.top, 124);
    eng::Point p = wide.toContent(856, 124 + 476);
    EXPECT_FLOAT_EQ(p.x, 428);
    EXPECT_FLOAT_EQ(p.y, 238);
    EXPECT_FALSE(eng::sdl::Letterbox::inContent(wide.toContent(856, 100)));
    auto tall = eng::sdl::Letterbox::fit(1000, 476);
    EXPECT_FLOAT_EQ(tall.scale, 1);
    EXPECT_FLOAT_EQ(tall.left, 72);
}

TEST_F(InputTest, TheWindowTurnsEventsIntoTapsDropsTheBarsAndCallsTheExitOnQuit) {
    bool exited = false;
    Uint32 window = 0;
    eng::sdl::WindowOptions options;
    options.width = 1712;
    options.height = 1200;  // bars of 124 pixels above and below
    options.onExit = [&] { exited = true; };
    options.frameLimit = 20;
    options.onFrame = [&](int frame, SDL_Window* shown) {
        window = SDL_GetWindowID(shown);
        // SDL copies the event into its queue, so the parameter may end with the call. The lambda
        // captures nothing, so the timer can hold a copy of it after this frame's callback has
        // returned.
        auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
        if (frame == 1) {
            // 0.05 of 1200 is row 60, above the content's first row at 124.
            push(finger(SDL_FINGERDOWN, 0.5f, 0.05f, 1, window));  // in the top bar
            push(finger(SDL_FINGERUP, 0.5f, 0.05f, 1, window));
        }
        if (frame == 2) {
            // Pixel 428, 600 becomes 428 / 2 = 214 and (600 - 124) / 2 = 238, the first tap
            // expected below.
            push(finger(SDL_FINGERDOWN, 0.25f, 0.5f, 1, window));
            push(finger(SDL_FINGERUP, 0.25f, 0.5f, 1, window));
        }
        if (frame == 3) {
            push(mouse(SDL_MOUSEBUTTONDOWN, 428, 600, SDL_TOUCH_MOUSEID, window));
            push(mouse(SDL_MOUSEBUTTONUP, 428, 600, SDL_TOUCH_MOUSEID, window));
        }
        if (frame == 4) {
            push(mouse(SDL_MOUSEBUTTONDOWN, 1284, 600, 0, window));
            push(mouse(SDL_MOUSEBUTTONUP, 1284, 600, 0, window));
        }
        // The quit comes from a timer, so the loop sleeps on the real clock until it is due.
        if (frame == 5) engine().timers.after(40, [push] { push(SDL_Event{SDL_QUIT}); });
    };
    EXPECT_EQ(eng::sdl::runWindow(engine(), options), 0);
    EXPECT_TRUE(exited);
    ASSERT_EQ(taps.size(), 2u) << "the press in the bar and the made-up mouse events give nothing";
    EXPECT_NEAR(taps[0].x, 214, 1);
    EXPECT_NEAR(taps[0].y, 238, 1);
    EXPECT_NEAR(taps[1].x, 642, 1);
    EXPECT_NEAR(taps[1].y, 238, 1);
    EXPECT_GE(engine().now(), 40) << "the engine ran on the real clock";
    EXPECT_EQ(logLinesWith("Drawing with SDL's software renderer"), 1) << "the choice is told once";
}

// Sets environment variables for one scope and puts the old values back.
class EnvironmentChange {
public:
    // Keeps the old value as a string of its own, since the text getenv points to may change with
    // the next setenv; nullopt records that the name was not set. A null value removes the name.
    void set(const char* name, const char* value) {
        const char* old = getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentChange() {
        // Undone from the last change to the first, so a name that was set twice ends with the
        // value it had before the first.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(WindowWithoutDisplayTest, SaysSoAndAnswersNonZero) {
    eng::EngineConfig config;
    config.echoLog = false;
    eng::Engine engine(config);
    eng::sdl::WindowOptions options;
    options.frameLimit = 3;
    struct Case {
        const char* what;
        const char* driver;
    } cases[] = {{"a driver that does not start", "no-such-driver"},
                 {"nothing but SDL's invisible fallbacks", nullptr}};
    for (auto c : cases) {
        // Made anew for each case, so the old values are back before the next one starts. A null
        // driver leaves the choice to SDL, which finds neither an X nor a Wayland display named.
        EnvironmentChange environment;
        environment.set("SDL_VIDEODRIVER", c.driver);
        environment.set("DISPLAY", nullptr);
        environment.set("WAYLAND_DISPLAY", nullptr);
        testing::internal::CaptureStderr();
        int answer = eng::sdl::runWindow(engine, options);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, 1) << c.what;
        EXPECT_NE(said.find("no display"), std::string::npos) << c.what << ": " << said;
    }
}

}  // namespace
}  // namespace platform_test
