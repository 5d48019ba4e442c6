/*
 * Boots the game afresh for each test and language, then drives it with finger taps and simulated
 * time. Measuring follows one route: a shown text is laid out again with the metrics object
 * captured during boot, its lines become boxes in screen coordinates, and the expect helpers
 * compare those boxes with the screen, a banner or a button. The order of steps matters, since a
 * press needs the object that the wait before it has brought up. One test goes from the menu to a
 * word puzzle, the other through the help hints and the info panel's texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "app/game_app.h"
#include "core/box_catalogue.h"
#include "core/game.h"
#include "core/hud.h"
#include "driver/script_runner.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/settings_box.h"
#include "languages/language_registry.h"
#include "tests/app/real_text.h"
#include "tests/languages/pack_conformance.h"

namespace {

// An axis-aligned rectangle in screen units, y growing downwards; a default one is empty and sits
// at the origin.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Plays the opening of the game in one language with real fonts, and checks at each stop that
// every text the player sees lies inside the screen; screenshots go to the artifacts folder.
class LanguageLayout : public ::testing::TestWithParam<std::string> {
protected:
    // The settings are written and saved before the app boots on the same folder, so the game
    // starts in the language under test without going through the language screen.
    void SetUp() override {
        // A random suffix keeps test processes running side by side out of each other's boxes.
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
        // Has to be set before boot(), which is when the metrics pointer gets filled in.
        app_->attachPlatform = [this](eng::Engine& engine) -> app::AttachedPlatform {
            auto text = attachRealText(engine);
            // Borrowed only: ownership goes to the app with the returned value, so the pointer
            // must not be used after the app is gone.
            metrics_ = text.get();
            return text;
        };
        app_->boot();
    }
    // The app goes first, so nothing of it still uses the folder when that is deleted.
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    eng::Engine& e() { return app_->engine(); }
    // Advances in 16 ms steps rather than one jump, and rounds up to a whole step: wait(100) makes
    // 7 steps, 112 ms.
    void wait(int ms) {
        for (; ms > 0; ms -= 16) e().advance(16);
    }
    // From the splash to the main menu, as a player gets there.
    void toMainMenu() {
        wait(8100);
        press("splashbtntap");
        wait(5600);
    }
    // Taps the centre of the object's place on screen, not the object itself. A failed ASSERT here
    // ends only this helper; the calling test goes on.
    void press(const std::string& name) {
        auto object = e().stage.find(name, true);
        ASSERT_TRUE(object) << name;
        auto p = object->contentCentre();
        e().stage.finger(p.x, p.y);
    }
    // The drawn extent of each line of a text, on the screen.
    std::vector<Box> lineBoxes(const eng::Text& text) {
        // Lays the text out again from its string and style, places each line in the text's own
        // coordinates, then maps it to the screen, so scaling by the text or its parents is
        // included.
        std::vector<Box> boxes;
        auto layout = metrics_->layout(text.text(), text.style());
        // A text without a set box width is as wide as its layout.
        float box = text.style().boxWidth > 0 ? text.style().boxWidth : layout->size.w;
        // The anchor is a fraction of the box: at 0.5, a box 660 wide starts at -330.
        float left = -text.anchorX * box, top = -text.anchorY * layout->size.h;
        eng::Transform t = text.worldTransform();
        for (size_t i = 0; i < layout->lines.size(); ++i) {
            const auto& line = layout->lines[i];
            float x0 = left;
            if (text.style().align == eng::TextAlign::Centre) x0 = left + (box - line.width) / 2;
            if (text.style().align == eng::TextAlign::Right) x0 = left + box - line.width;
            float y0 = top + layout->lineHeight * float(i);
            auto a = t.apply({x0, y0}), b = t.apply({x0 + line.width, y0 + layout->lineHeight});
            // Sorting the corners keeps left <= right and top <= bottom even if the transform
            // mirrors the text.
            boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        }
        return boxes;
    }
    static Box boundsOf(const eng::DisplayObject& o) {
        float l = 0, t = 0, r = 0, b = 0;
        // An object without bounds yields the empty box at the origin, not a failure.
        if (!o.localBounds(l, t, r, b)) return {};
        eng::Transform world = o.worldTransform();
        auto p = world.apply({l, t}), q = world.apply({r, b});
        return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    }
    // Null when nothing of that name is found or when the object found is not a text; callers have
    // to check.
    std::shared_ptr<eng::Text> shownText(const std::string& name) {
        return std::dynamic_pointer_cast<eng::Text>(e().stage.find(name, false));
    }

    // The drawn extent of every shown text, line by line, must lie on the screen.
    // Leaves a screenshot named after the stop, unless told not to.
    void expectTextsOnScreen(const std::string& where, bool screenshotToo = true) {
        e().stage.walk([&](eng::DisplayObject& o, int) {
            if (o.kind() != eng::ObjectKind::Text || !driver::ScriptRunner::seen(o)) return;
            auto& text = static_cast<eng::Text&>(o);
            if (text.text().empty()) return;
            for (const Box& line : lineBoxes(text)) {
                // A line box holds the font's whole ascent: allow a little of it above the edge.
                EXPECT_TRUE(line.left >= -2 && line.right <= eng::kContentWidth + 2 && line.top >= -8 &&
                            line.bottom <= eng::kContentHeight + 2)
                    << GetParam() << " " << e().scenes.currentName() << ": \"" << text.text()
                    << "\" reaches (" << line.left << ", " << line.top << ")-(" << line.right << ", "
                    << line.bottom << ")";
            }
        });
        // Loops that reuse one stop name pass false, since every picture would go to the same
        // file.
        if (!screenshotToo) return;
        screenshot(where);
    }
    void screenshot(const std::string& where) {
        std::string why;
        auto file = std::filesystem::path(WENDREL_BINARY_DIR) / "artifacts" / "languages" /
                    (GetParam() + "_" + where + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(eng::sdl::screenshot(e(), file, why)) << why;
    }
    // A banner's text keeps a margin at both screen edges, and its last line stays above the
    // banner's lower border, however many lines it has.
    void expectTextOnItsBanner(const std::string& textName, const std::string& bannerImage) {
        auto text = shownText(textName);
        auto banner = e().stage.find(bannerImage, false);
        ASSERT_TRUE(text && banner) << textName;
        // Measured on the banner as it is placed now, so the same check serves the info panel's
        // normal and ending positions.
        const Box below = boundsOf(*banner);
        for (const Box& line : lineBoxes(*text)) {
            EXPECT_GE(line.left, kEdgeMargin) << GetParam() << ": \"" << text->text() << "\"";
            EXPECT_LE(line.right, eng::kContentWidth - kEdgeMargin)
                << GetParam() << ": \"" << text->text() << "\"";
        }
        EXPECT_LE(lineBoxes(*text).back().bottom, below.bottom - kBannerBorder)
            << GetParam() << ": \"" << text->text() << "\" runs onto the banner's border";
    }

    // A button that a banner reaches shows whole: drawn after the banner, clear of its text.
    void expectWholeAboveBanner(const std::string& buttonName, const std::string& bannerImage,
                                const eng::Text& text) {
        // The walk's running count stands for drawing order: a higher number is drawn later, hence
        // on top. -1 means not met.
        int order = 0, buttonAt = -1, bannerAt = -1;
        e().stage.walk([&](eng::DisplayObject& o, int) {
            if (o.name == buttonName) buttonAt = order;
            if (o.name == bannerImage) bannerAt = order;
            ++order;
        });
        auto button = e().stage.find(buttonName, true);
        auto banner = e().stage.find(bannerImage, false);
        ASSERT_TRUE(button && banner) << buttonName;
        const Box face = boundsOf(*button);
        // Order matters only where the two boxes meet; the text must stay clear of the button in
        // either case.
        if (boundsOf(*banner).overlaps(face)) {
            EXPECT_GT(buttonAt, bannerAt) << GetParam() << ": the banner covers " << buttonName;
        }
        for (const Box& line : lineBoxes(text))
            EXPECT_FALSE(line.overlaps(face))
                << GetParam() << ": \"" << text.text() << "\" runs into " << buttonName;
    }

    // How tall the tallest letters of a text's first line stand on the screen at 1:1.
    float inkHeightOfFirstLine(const eng::Text& text) {
        // Counts pixel rows in the rasterised text instead of trusting the font size, because the
        // text's vertical scale changes what the player sees.
        auto layout = metrics_->layout(text.text(), text.style());
        auto surface = metrics_->rasterise(*layout, text.style().align, text.yScale);
        if (!surface) return 0;
        // Limits the scan to the first line, scaled like the surface, and never past the surface's
        // last row.
        const int rows = std::min(surface->h, int(layout->lineHeight * text.yScale));
        int top = -1, bottom = -1;
        SDL_LockSurface(surface.get());
        for (int y = 0; y < rows; ++y) {
            // The pitch is in bytes and a pixel takes four, so it is divided by 4 to step through
            // 32-bit values.
            auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x)
                if ((row[x] >> 24) > 128) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
        }
        SDL_UnlockSurface(surface.get());
        // Both end rows count: ink from row 5 to row 18 is 14 high. No ink at all gives 0, which
        // fails the minimum.
        return top < 0 ? 0 : float(bottom - top + 1);
    }

    // Distances in screen units, except kSmallestType, which is compared with rows of pixels.
    static constexpr float kEdgeMargin = 12, kBannerBorder = 4, kCaptionGap = 6, kSmallestType = 14;

    std::filesystem::path dir_;
    std::unique_ptr<app::GameApp> app_;
    eng::sdl::SdlTextMetrics* metrics_ = nullptr;
};

TEST_P(LanguageLayout, MenuStoryInfoLineAndWordPuzzleStayOnScreen) {
    toMainMenu();
    ASSERT_EQ(e().scenes.currentName(), "main_menu");
    expectTextsOnScreen("main_menu");
    // A translated caption fits the space beside its button, clear of it, in the type of the others.
    std::set<float> captionSizes;
    // Each key serves twice: "Start" leads to the text "StartCaption" and, in lower case, to the
    // button "btnstart".
    for (std::string key : {"Start", "Help", "Options"}) {
        auto caption = shownText(key + "Caption");
        // English must have no caption, every other language must have one.
        EXPECT_EQ(bool(caption), GetParam() != "english") << key;
        if (!caption) continue;
        captionSizes.insert(caption->style().fontSize);
        std::string image = "btn" + key;
        std::transform(image.begin(), image.end(), image.begin(), ::tolower);
        auto button = e().stage.find(image, true);
        ASSERT_TRUE(button) << image;
        Box clear = boundsOf(*button);
        // Widened only sideways, because the captions stand beside their buttons.
        clear.left -= kCaptionGap, clear.right += kCaptionGap;
        for (const Box& line : lineBoxes(*caption))
            EXPECT_FALSE(line.overlaps(clear))
                << GetParam() << ": \"" << caption->text() << "\" runs into " << image;
    }
    // A set keeps one entry per distinct size; English leaves it empty, hence at most one rather
    // than exactly one.
    EXPECT_LE(captionSizes.size(), 1u) << GetParam() << ": the captions differ in size";
    press("btnstart");
    wait(4000);
    press("btncontinue");
    // Long enough for the page to unroll (1200 ms) and the story to fade in after it (1200 ms); a
    // text still transparent might not be measured.
    wait(3000);
    ASSERT_EQ(e().scenes.currentName(), "story");
    expectTextsOnScreen("story");
    auto story = e().stage.find("storyText", false);
    auto button = e().stage.find("btncontinue", true);
    ASSERT_TRUE(story && button);
    EXPECT_LE(story->contentCentre().y + story->height() / 2,
              button->contentCentre().y - button->height() / 2)
        << GetParam() << ": the continue button covers the end of the story";
    // The second press on this button, which enters the first scene instead of unrolling the page.
    press("btncontinue");
    wait(2500);
    ASSERT_EQ(e().scenes.currentName(), "jscene1");
    press("Tree");
    wait(200);
    expectTextsOnScreen("info_line");
    expectTextOnItsBanner("infoText", "toppanel");
    wait(6000);
    // The diary with its first page, as every language shows it.
    press("Number");
    wait(3500);
    app_->game().hud->openBook();
    wait(1500);
    expectTextsOnScreen("diary");
    app_->game().hud->closeBook();
    wait(1500);
    // Shown directly, which spares the test the play that leads to this puzzle.
    ASSERT_TRUE(e().scenes.show("onewordscene", eng::Effect::CrossFade));
    wait(1000);
    // The caption stands whole on the letters' board, on one line, clear of the pictures, the
    // slots and the tiles.
    if (auto caption = shownText("oneWordCaption")) {
        auto lines = lineBoxes(*caption);
        EXPECT_EQ(lines.size(), 1u) << GetParam();
        // rfind with position 0 matches only at the start of a name, so every numbered picture,
        // slot and tile is tested.
        e().stage.walk([&](eng::DisplayObject& o, int) {
            if (o.name.rfind("picture", 0) != 0 && o.name.rfind("slot", 0) != 0 &&
                o.name.rfind("tile", 0) != 0)
                return;
            for (const Box& line : lines)
                EXPECT_FALSE(line.overlaps(boundsOf(o))) << GetParam() << ": " << o.name;
        });
    } else {
        EXPECT_EQ(GetParam(), "english") << "a translated puzzle has a caption";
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
    // Pages count from 1 so that failure messages and the single screenshot, at page 3, use the
    // page number.
    for (size_t page = 1; page <= data.helpMessages.size(); ++page) {
        expectTextsOnScreen("help", page == 3);
        expectTextOnItsBanner("hintText", "toppanel");
        auto hint = shownText("hintText");
        ASSERT_TRUE(hint);
        EXPECT_GE(inkHeightOfFirstLine(*hint), kSmallestType) << GetParam() << " hint " << page;
        expectWholeAboveBanner("btnsimple", "toppanel", *hint);
        // Leaves before pressing forward on the last page, which has no hint after it.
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
    // `list.texts` is a pointer to a member of the pack's data, so one loop gathers all the random
    // lists; the keyed lists follow.
    for (const auto& list : game::testing::randomLists())
        texts.insert(texts.end(), (data.*list.texts).begin(), (data.*list.texts).end());
    for (const auto& list : game::testing::keyedLists())
        for (const auto& entry : *list.entries(data)) texts.push_back(entry.text);
    // Length is in bytes, not letters, so accented or non-Latin text counts for more. The list
    // must not be empty, as the result of max_element is dereferenced.
    auto longestOf = [](const std::vector<std::string>& of) {
        return *std::max_element(of.begin(), of.end(), [](const std::string& a, const std::string& b) {
            return a.size() < b.size();
        });
    };
    for (const auto& text : texts) {
        // Calls the panel directly, so each text is checked without having to reach the object
        // that shows it.
        app_->game().hud->infoPanelFunction(text);
        expectTextsOnScreen("info_lines", false);
        expectTextOnItsBanner("infoText", "toppanel");
    }
    // Put up once more for its picture, since the loop takes none.
    app_->game().hud->infoPanelFunction(longestOf(texts));
    expectTextsOnScreen("longest_info_line");

    // The ending's texts stand on the banner lower down.
    app_->game().message = game::InfoPanelMode::Ending;
    std::vector<std::string> ending;
    for (const char* key : {"The End", "Voice", "Mom Voice", "Boy Voice"})
        ending.push_back(app_->game().pack().successMessages(key).value_or(key));
    for (const auto& text : ending) {
        app_->game().hud->infoPanelFunction(text);
        expectTextsOnScreen("ending_lines", false);
        expectTextOnItsBanner("infoText", "toppanel");
    }
    app_->game().hud->infoPanelFunction(longestOf(ending));
    expectTextsOnScreen("ending_line");
    app_->game().message = game::InfoPanelMode::Normal;
}

// Runs both tests once for each registered language id, so a newly registered language is covered
// without a change here.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageLayout, ::testing::ValuesIn(game::languageIds()));

}  // namespace
