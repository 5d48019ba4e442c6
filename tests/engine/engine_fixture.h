/*
 * Gives each engine test its own engine and folder, built in the constructor and torn down in the
 * destructor, so nothing carries over between tests.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/engine.h"

// A fresh engine on a temporary folder, with the log kept quiet.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        // The counter keeps folders apart within one process, the random number between processes.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("wendrel-engine-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        eng::EngineConfig config{dir_ / "assets", dir_ / "docs", 42, false};
        engine_ = std::make_unique<eng::Engine>(config);
    }
    ~EngineTest() override {
        // The engine must go before its folder; left to member destruction, it would outlive the
        // removal below.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    eng::Engine& e() { return *engine_; }
    std::shared_ptr<eng::Rect> box(eng::Group& parent, float left, float top, float w, float h,
                                   const std::string& name) {
        // left and top give the corner: a box at 90, 90 of size 20 is centred at 100, 100.
        auto r = e().display.rect(parent, left, top, w, h);
        r->name = name;
        return r;
    }
    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    static inline int counter_ = 0;
};
