/*
 * Plays the game from boot to the change from the story screen to jscene1 and compares screenshots
 * taken before, during and after that change. The fixture boots an app in a temporary directory of
 * its own, moves game time on by hand and taps objects by name. Each picture goes through a PNG
 * file and comes back as a surface whose pixels can be read. The steps must keep their order,
 * since each tap needs the screen that the tap before it led to.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/game_app.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_handles.h"
#include "tests/app/real_text.h"

namespace {

using eng::sdl::SurfacePtr;

// The game's own screens drawn by the software renderer on the real art, from Start to the house
// front: what the player sees while one screen changes to the next.
class ScreenChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number in the name keeps runs that overlap from sharing a directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("wendrel-change-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        app_ = std::make_unique<app::GameApp>(app::AppOptions{dir_, WENDREL_BINARY_DIR, 5, true});
        // Set before boot(). The lambda returns the metrics rather than dropping them, because
        // they have to live as long as the engine that uses them.
        app_->attachPlatform = [](eng::Engine& engine) -> app::AttachedPlatform {
            return attachRealText(engine);
        };
        app_->boot();
    }
    void TearDown() override {
        // The app goes first, so the directory it was given is not removed while it still runs.
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    eng::Engine& e() { return app_->engine(); }
    void wait(int ms) {
        // Time moves in steps of at most 10 ms, so wait(25) advances by 10, 10 and 5.
        for (; ms > 0; ms -= 10) e().advance(std::min(ms, 10));
    }
    void press(const std::string& name) {
        auto object = e().stage.find(name, true);
        // A failed ASSERT leaves press() but not the test that called it, which goes on to its
        // next wait.
        ASSERT_TRUE(object) << name;
        auto p = object->contentCentre();
        e().stage.finger(p.x, p.y);
    }
    SurfacePtr shoot(const std::string& name) {
        std::string why;
        auto file = dir_ / name;
        EXPECT_TRUE(eng::sdl::screenshot(e(), file, why)) << why;
        SurfacePtr loaded(IMG_Load(file.string().c_str()));
        if (!loaded) return nullptr;
        // Converting to 32-bit ARGB is what lets pixelAt() read each pixel as one Uint32, whatever
        // format the file was loaded in.
        return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    static SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // in bytes before the cast to pixels.
        auto row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
        return c;
    }
    // Sums the differences of the three channels, from 0 for equal colours to 765 for black
    // against white.
    static int distance(SDL_Color a, SDL_Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    std::filesystem::path dir_;
    std::unique_ptr<app::GameApp> app_;
};

TEST_F(ScreenChangeTest, HalfwayThroughACrossFadeBothScreensShowAndAfterItOnlyTheNewOne) {
    wait(8100);
    press("splashbtntap");
    wait(5600);
    press("btnstart");
    wait(2500);
    press("btncontinue");
    wait(2500);
    ASSERT_EQ(e().scenes.currentName(), "story");
    auto before = shoot("before.png");
    press("btncontinue");
    wait(150);
    ASSERT_TRUE(e().scenes.changing());
    auto halfway = shoot("halfway.png");
    wait(2500);
    ASSERT_EQ(e().scenes.currentName(), "jscene1");
    EXPECT_FALSE(e().scenes.changing());
    EXPECT_EQ(e().stage.screenLayer().numChildren(), 1u) << "the story screen is gone";
    auto after = shoot("after.png");
    ASSERT_TRUE(before && halfway && after);
    EXPECT_EQ(after->w, 856);
    EXPECT_EQ(after->h, 476);

    // Where the two screens differ plainly, the halfway picture is neither of them.
    int differing = 0, between = 0;
    // Samples a grid of 53 by 30 points, 16 pixels apart, instead of every pixel.
    for (int y = 8; y < 476; y += 16) {
        for (int x = 8; x < 856; x += 16) {
            SDL_Color a = pixelAt(before.get(), x, y), b = pixelAt(after.get(), x, y);
            // At the smallest difference let through, 120, an even blend lies about 60 from either
            // side, well clear of the 24 asked for below.
            if (distance(a, b) < 120) continue;
            ++differing;
            SDL_Color m = pixelAt(halfway.get(), x, y);
            if (distance(m, a) > 24 && distance(m, b) > 24) ++between;
        }
    }
    // Without enough differing points the share tested next would mean little.
    ASSERT_GT(differing, 100);
    EXPECT_GT(between, differing * 3 / 4) << between << " of " << differing;
}

}  // namespace
