#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/geometry.h"

namespace platform_test {

// A fresh engine on an asset folder of its own, for one test.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a PNG (or, for a ".jpg" path, a JPEG) of one colour under the asset root.
    void writeImage(const std::string& path, int w, int h, eng::Color colour);
    // Writes a short sine tone as a 16-bit WAV file under the asset root.
    void writeTone(const std::string& path, int ms = 200);
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path outputFile(const std::string& name) const;
    eng::Engine& engine() { return *engine_; }
    int logLinesWith(const std::string& part) const;

private:
    std::filesystem::path root_;
    std::unique_ptr<eng::Engine> engine_;
};

// The colour of one pixel of a 32-bit surface.
eng::Color pixelAt(SDL_Surface* surface, int x, int y);
bool near(eng::Color a, eng::Color b, int tolerance = 12);

}  // namespace platform_test
