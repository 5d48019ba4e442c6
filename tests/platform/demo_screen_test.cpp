/*
 * Drives the demo screens through a real engine on a temporary asset folder, checking both the
 * objects on the stage and the pixels of screenshots. SetUp writes the images, hands the display
 * its text metrics and registers the screens; a test then shows "demo", moves time on with
 * advance() and presses the button to change screens. The tests move the engine's clock
 * themselves, so they need no real waiting.
 */
#include "app/demo_screen.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using eng::sdl::SurfacePtr;

class DemoScreenTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        writeImage("images/mainmenu/bg.jpg", 892, 516, {40, 90, 160});
        writeImage("images/mainmenu/thunder1.png", 320, 220, {250, 250, 120});
        writeImage("images/sprite/drop.png", 600, 300, {90, 200, 255});
        writeImage("images/buttons/btnstart.png", 200, 54, {30, 140, 60});
        writeImage("images/buttons/btnstarthover.png", 200, 54, {200, 60, 30});
        text_ = std::make_unique<eng::sdl::SdlTextMetrics>(engine().log);
        engine().display.setMetrics(*text_);
        app::registerDemoScreens(engine());
    }
    void TearDown() override {
        // The base class destroys the engine here, and the engine's display was given *text_, so
        // the metrics may go only afterwards.
        PlatformTest::TearDown();
        text_.reset();
    }

    // Writes the picture to the test's out folder and reads it back, so the checks see what
    // reached the file. A failed screenshot does not stop the test, and IMG_Load gives null for a
    // file it can't read, so callers assert the result before reading pixels.
    SurfacePtr shoot(const std::string& name) {
        std::string why;
        auto file = outputFile(name);
        EXPECT_TRUE(eng::sdl::screenshot(engine(), file, why)) << why;
        return SurfacePtr(IMG_Load(file.string().c_str()));
    }

    void pressTheButton() {
        auto button =
            std::dynamic_pointer_cast<eng::Button>(engine().stage.find(app::DemoScreen::kButtonName, true));
        ASSERT_TRUE(button);
        button->press();
    }

    std::unique_ptr<eng::sdl::SdlTextMetrics> text_;
};

TEST_F(DemoScreenTest, ShowsItsPartsAndGoesRoundEveryEffect) {
    ASSERT_TRUE(engine().scenes.show("demo", eng::Effect::None));
    engine().advance(100);
    auto first = shoot("demo.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->w, 856);
    EXPECT_EQ(first->h, 476);
    EXPECT_TRUE(near(pixelAt(first.get(), 738, 440), {30, 140, 60})) << "the button's normal image";
    EXPECT_TRUE(near(pixelAt(first.get(), 200, 410), {90, 200, 255})) << "the sprite";
    EXPECT_FALSE(near(pixelAt(first.get(), 428, 4), {24, 34, 58})) << "the backdrop image over the fill";

    engine().advance(2000);
    EXPECT_EQ(std::dynamic_pointer_cast<eng::Text>(engine().stage.find("clock", false))->text(),
              "Timer: 2 s");

    // From "demo" an odd number of presses ends on "demo2", so the seventh leaves up the screen
    // whose arrival text is read below. Each press is given 2100 ms, by when the change must be
    // over.
    const std::string expected[] = {"demo2", "demo", "demo2", "demo", "demo2", "demo", "demo2"};
    for (const auto& name : expected) {
        pressTheButton();
        engine().advance(2100);
        EXPECT_EQ(engine().scenes.currentName(), name);
        EXPECT_FALSE(engine().scenes.changing());
        EXPECT_EQ(engine().stage.screenLayer().numChildren(), 1u) << "the old screen is gone";
    }
    auto arrival = std::dynamic_pointer_cast<eng::Text>(engine().stage.find("arrival", false));
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->text(), "It came in with a cross-fade.")
        << "the seventh change starts the round again";
    auto second = shoot("demo2.png");
    ASSERT_TRUE(second);
    EXPECT_TRUE(near(pixelAt(second.get(), 20, 20), {58, 30, 40})) << "the second screen's background";
    EXPECT_EQ(engine().audio.pathOn(5), "music/click.mp3");
}

TEST_F(DemoScreenTest, HalfwayThroughACrossFadeBothScreensShow) {
    engine().scenes.show("demo", eng::Effect::None);
    engine().advance(100);
    pressTheButton();
    engine().advance(150);
    auto shot = shoot("crossfade.png");
    ASSERT_TRUE(shot);
    // A change that had already ended would leave the plain {58, 30, 40} here, so some channel has
    // to be more than 6 away from it.
    eng::Color mid = pixelAt(shot.get(), 20, 300);
    EXPECT_FALSE(near(mid, {58, 30, 40}, 6));
    EXPECT_GT(mid.r, 20) << "some of the second screen's red shows through";
}

}  // namespace
}  // namespace platform_test
