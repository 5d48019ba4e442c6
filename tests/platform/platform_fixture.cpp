/*
 * Gives each platform test an engine of its own on an empty folder, with helpers that make image
 * and sound files there and read pixels and log lines back. SetUp empties the folder and points
 * the engine's assets and documents into it, so files are written after it and before the engine
 * first needs them. SDL is switched to its dummy drivers before the first test runs.
 */
#include "tests/platform/platform_fixture.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform_test {

namespace {

// Nothing here may need a display or a sound card.
class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// Registered while statics are initialised, so GoogleTest runs it ahead of the first test; it also
// takes ownership of the object. The final 1 in the setenv calls overrides drivers already set in
// the environment.
const auto* const kHeadless = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

// Writes the low byte first, as WAV requires, whatever the machine's own byte order: 0x1234 goes
// out as 34 12.
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xFF)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

}  // namespace

void PlatformTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() / "wendrel-platform-tests" /
            (std::string(info->test_suite_name()) + "." + info->name());
    // Clearing happens at the start and not in TearDown, so a test's pictures stay on disk until
    // that test runs again.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    eng::EngineConfig config;
    config.assetRoot = root_;
    config.documentsDir = root_ / "documents";
    config.echoLog = false;
    engine_ = std::make_unique<eng::Engine>(config);
}

void PlatformTest::TearDown() {
    engine_.reset();
}

std::filesystem::path PlatformTest::outputFile(const std::string& name) const {
    return root_ / "out" / name;
}

void PlatformTest::writeImage(const std::string& path, int w, int h, eng::Color c) {
    auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255));
    int written = file.extension() == ".jpg" ? IMG_SaveJPG(s, file.string().c_str(), 95)
                                             : IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    ASSERT_EQ(written, 0) << IMG_GetError();
}

void PlatformTest::writeTone(const std::string& path, int ms) {
    auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 22050;
    std::uint32_t samples = rate * std::uint32_t(ms) / 1000;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 bytes of headers and two bytes a sample. The default 200
    // ms makes 22050 * 200 / 1000 = 4410 samples, so 8820 data bytes and 8856 here.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(out, std::uint16_t(std::int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
}

int PlatformTest::logLinesWith(const std::string& part) const {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    for (auto& line : engine_->log.lines()) n += line.find(part) != std::string::npos;
    return n;
}

// Rows are found by pitch, since they may be padded beyond their pixels. There is no bounds check,
// so x and y must lie within a surface that is not null.
eng::Color pixelAt(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// Compares channel by channel and ignores alpha. With a tolerance of 12, 40 matches 52 but not 53.
bool near(eng::Color a, eng::Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace platform_test
