#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "app/game_app.h"
#include "core/box_catalogue.h"
#include "core/game.h"
#include "core/hud.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"
#include "tools/driver/script_runner.h"

namespace {

// Plays the opening of the game in one language with real fonts, and checks at each stop that
// every text the player sees lies inside the screen; screenshots go to the artifacts folder.
class LanguageLayout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("wendrel-lang-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        eng::Log quiet;
        quiet.setEcho(false);
        eng::BoxStore boxes(dir_, game::boxCatalogue(), quiet);
        auto settings = boxes.open("settings");
        settings.store("music", "yes");
        settings.store("sound", "yes");
        settings.store("language", GetParam());
        settings.save();
        app_ = std::make_unique<app::GameApp>(app::AppOptions{dir_, WENDREL_BINARY_DIR, 5, true});
        app_->attachPlatform = [this](eng::Engine& engine) {
            engine.log.setEcho(false);
            auto text = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log);
            metrics_ = text.get();
            engine.display.setMetrics(*text);
            return std::static_pointer_cast<void>(text);
        };
        app_->boot();
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    eng::Engine& e() { return app_->engine(); }
    void wait(int ms) {
        for (; ms > 0; ms -= 16) e().advance(16);
    }
    // From the splash to the main menu, as a player gets there.
    void toMainMenu() {
        wait(8100);
        press("splashbtntap");
        wait(5600);
    }
    void press(const std::string& name) {
        auto object = e().stage.find(name, true);
        ASSERT_TRUE(object) << name;
        auto p = object->contentCentre();
        e().stage.finger(p.x, p.y);
    }
    // The drawn extent of every shown text, line by line, must lie on the screen.
    // Leaves a screenshot named after the stop, unless told not to.
    void expectTextsOnScreen(const std::string& where, bool screenshotToo = true) {
        e().stage.walk([&](eng::DisplayObject& o, int) {
            if (o.kind() != eng::ObjectKind::Text || !driver::ScriptRunner::seen(o)) return;
            auto& text = static_cast<eng::Text&>(o);
            if (text.text().empty()) return;
            auto layout = metrics_->layout(text.text(), text.style());
            float box = text.style().boxWidth > 0 ? text.style().boxWidth : layout->size.w;
            float left = -text.anchorX * box, top = -text.anchorY * layout->size.h;
            eng::Transform t = text.worldTransform();
            for (size_t i = 0; i < layout->lines.size(); ++i) {
                const auto& line = layout->lines[i];
                float x0 = left;
                if (text.style().align == eng::TextAlign::Centre) x0 = left + (box - line.width) / 2;
                if (text.style().align == eng::TextAlign::Right) x0 = left + box - line.width;
                float y0 = top + layout->lineHeight * float(i);
                for (auto corner :
                     {eng::Point{x0, y0}, eng::Point{x0 + line.width, y0 + layout->lineHeight}}) {
                    auto p = t.apply(corner);
                    // A line box holds the font's whole ascent: allow a little of it above the edge.
                    EXPECT_TRUE(p.x >= -2 && p.x <= eng::kContentWidth + 2 && p.y >= -8 &&
                                p.y <= eng::kContentHeight + 2)
                        << GetParam() << " " << e().scenes.currentName() << ": \"" << text.text()
                        << "\" reaches (" << p.x << ", " << p.y << ")";
                }
            }
        });
        if (!screenshotToo) return;
        std::string why;
        auto file = std::filesystem::path(WENDREL_BINARY_DIR) / "artifacts" / "languages" /
                    (GetParam() + "_" + where + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(eng::sdl::screenshot(e(), file, why)) << why;
    }

    std::filesystem::path dir_;
    std::unique_ptr<app::GameApp> app_;
    eng::sdl::SdlTextMetrics* metrics_ = nullptr;
};

TEST_P(LanguageLayout, MenuStoryInfoLineAndWordPuzzleStayOnScreen) {
    toMainMenu();
    ASSERT_EQ(e().scenes.currentName(), "main_menu");
    expectTextsOnScreen("main_menu");
    press("btnstart");
    wait(4000);
    press("btncontinue");
    wait(3000);
    ASSERT_EQ(e().scenes.currentName(), "story");
    expectTextsOnScreen("story");
    auto story = e().stage.find("storyText", false);
    auto button = e().stage.find("btncontinue", true);
    ASSERT_TRUE(story && button);
    EXPECT_LE(story->contentCentre().y + story->height() / 2,
              button->contentCentre().y - button->height() / 2)
        << GetParam() << ": the continue button covers the end of the story";
    press("btncontinue");
    wait(2500);
    ASSERT_EQ(e().scenes.currentName(), "jscene1");
    press("Tree");
    wait(200);
    expectTextsOnScreen("info_line");
    wait(6000);
    // The diary with its first page, as every language shows it.
    press("Number");
    wait(3500);
    app_->game().hud->openBook();
    wait(1500);
    expectTextsOnScreen("diary");
    app_->game().hud->closeBook();
    wait(1500);
    ASSERT_TRUE(e().scenes.show("onewordscene", eng::Effect::CrossFade));
    wait(1000);
    if (GetParam() != "english") {
        EXPECT_TRUE(e().stage.find("oneWordCaption", false)) << GetParam();
    }
    expectTextsOnScreen("word_puzzle");
}

// Every help hint, and every text of the pack shown in the info panel, stays on the screen once scaled.
TEST_P(LanguageLayout, EveryHelpHintAndInfoLineStaysOnScreen) {
    const auto& data = app_->game().pack().data();
    toMainMenu();
    press("btnhelp");
    wait(2500);
    ASSERT_EQ(e().scenes.currentName(), "help");
    for (size_t page = 1; page <= data.helpMessages.size(); ++page) {
        expectTextsOnScreen("help", page == 3);
        if (page == data.helpMessages.size()) break;
        press("forwardbook");
        wait(100);
    }
    press("btnsimple");
    wait(2500);
    press("btnstart");
    wait(4000);
    press("btncontinue");
    wait(3000);
    press("btncontinue");
    wait(2500);
    ASSERT_EQ(e().scenes.currentName(), "jscene1");
    std::vector<std::string> texts;
    for (const auto& list : game::testing::randomLists())
        texts.insert(texts.end(), (data.*list.texts).begin(), (data.*list.texts).end());
    for (const auto& list : game::testing::keyedLists())
        for (const auto& entry : data.*list.entries) texts.push_back(entry.text);
    for (const auto& text : texts) {
        app_->game().hud->infoPanelFunction(text);
        expectTextsOnScreen("info_lines", false);
    }
    auto longest =
        std::max_element(texts.begin(), texts.end(),
                         [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    app_->game().hud->infoPanelFunction(*longest);
    expectTextsOnScreen("longest_info_line");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageLayout, ::testing::ValuesIn(game::languageIds()));

}  // namespace
