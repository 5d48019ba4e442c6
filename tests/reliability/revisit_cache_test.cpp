#include <cstdlib>

#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_mixer_output.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "tests/reliability/file_events.h"
#include "tests/reliability/game_run.h"

namespace {

namespace fs = std::filesystem;

// Real fonts and real sound (on SDL's silent audio device), as the window has them.
struct Platform {
    std::unique_ptr<eng::sdl::SdlTextMetrics> text;
    std::unique_ptr<eng::sdl::SdlMixerOutput> sound;
};

// A file of our own for the game to read: the kernel then tells its reads apart from those of
// other programs reading the same files meanwhile.
void ownCopy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to);
}

class RevisitTest : public GameRun {
protected:
    RevisitTest() : files_(fs::path(WENDREL_BINARY_DIR) / ("revisit-" + dir_.filename().string())) {}
    ~RevisitTest() override {
        std::error_code ec;
        fs::remove_all(files_, ec);
    }

    // The game's images and sounds and the fonts it names, all as files of this test.
    eng::sdl::FontTable ownFiles() {
        for (const char* top : {"images", "music"})
            for (const auto& entry : fs::recursive_directory_iterator(assetRoot / top))
                if (entry.is_regular_file())
                    ownCopy(entry.path(), files_ / fs::relative(entry.path(), assetRoot));
        assetRoot = files_;
        auto table = eng::sdl::FontTable::standard();
        for (auto [name, family] : table.families()) {
            for (auto& files : family.candidates)
                for (auto& file : files) {
                    if (!fs::exists(file.path)) continue;
                    fs::path own = files_ / "fonts" / fs::path(file.path).relative_path();
                    if (!fs::exists(own)) ownCopy(file.path, own);
                    file.path = own.string();
                }
            table.set(name, family);
        }
        return table;
    }

    void bootWithPlatform() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto table = ownFiles();
        boot([table](eng::Engine& engine) -> app::AttachedPlatform {
            auto platform = std::make_shared<Platform>();
            platform->text = std::make_unique<eng::sdl::SdlTextMetrics>(engine.log, table);
            engine.display.setMetrics(*platform->text);
            platform->sound = std::make_unique<eng::sdl::SdlMixerOutput>(engine.assets, engine.log);
            engine.setAudioOutput(*platform->sound);
            return platform;
        });
        canvas_ = std::make_unique<eng::sdl::OffscreenCanvas>(app_->engine());
        ASSERT_TRUE(canvas_->ok()) << canvas_->error();
    }
    // Plays a part of the tour and draws the frame it ends on, as the window would.
    void visit(const std::string& script) {
        auto result = play(script);
        ASSERT_TRUE(result.ok) << result.message;
        canvas_->render();
    }
    void tour() {
        visit("tap \"Door Open\"\nwait 300\n");
        visit("wait 300\nexpect screen dinningscene\n");
        visit("tap \"Almirah\"\nwait 600\nexpect screen almirahscene\n");
        visit("tap \"downarrow\"\nwait 600\nexpect screen dinningscene\n");
        visit("tap \"Hall Door\"\nwait 600\nexpect screen hallscene\n");
    }
    fs::path files_;
    std::unique_ptr<eng::sdl::OffscreenCanvas> canvas_;
};

// Images (and their sizes), fonts and sounds are read once: coming back to a scene reads no file.
TEST_F(RevisitTest, ComingBackToAPlaceReadsNothingFromDisk) {
    bootWithPlatform();
    visit(kNewGame);
    visit(kIntoTheHall);
    visit("tap \"Door Close\"\nwait 500\n");
    tour();

    FileEvents opened(IN_OPEN);
    ASSERT_TRUE(opened.ok());
    opened.watchTree(files_);
    tour();
    std::vector<std::string> files;
    for (const auto& file : opened.take())
        if (fs::is_regular_file(file)) files.push_back(file.string());
    EXPECT_TRUE(files.empty()) << "read again: " << ::testing::PrintToString(files);
}

}  // namespace
