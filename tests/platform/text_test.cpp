/*
 * Lays out and draws real text with the installed fonts and checks the result by measurement, not
 * against stored pictures. A text and a style go into a layout of lines, made of runs with a byte
 * offset, a position, a direction and a face; the layout can then be rasterised into a surface
 * whose alpha values show where the ink is. Some tests look at the runs and some at the pixels,
 * and the last follows a label through a canvas that keeps drawn texts between frames. Offsets are
 * in bytes of UTF-8, not in characters.
 */
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <set>

#include "engine/log.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using eng::TextAlign;
using eng::TextStyle;
using eng::sdl::GlyphRun;
using eng::sdl::SdlTextMetrics;
using eng::sdl::TextLayout;

const std::string kAlef = "ا";
const std::string kBehs = "ببب";
// An Arabic line with digits and a Latin word inside it.
const std::string kMixedArabic = kAlef + " " + kBehs + " 12 Wendrel";
const std::string kThaiWord = "แมว";  // one dictionary word, so any break inside it is a fault
const std::string kJapanese =
    "嵐が過ぎ去った。少年は島の浜辺で目を覚まし、鍵のかかった家の前で、家に帰る道を探している。";

// Decodes the character that starts at the given byte offset, which has to be the first byte of a
// character inside the text. U8_NEXT yields a negative value for malformed UTF-8, so the samples
// must be well formed.
char32_t firstCodePoint(const std::string& text, size_t at) {
    UChar32 c = 0;
    int32_t i = static_cast<int32_t>(at);
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
    return char32_t(c);
}

// The smallest byte offset of the runs, since in a right-to-left line the first run in the list
// need not be the first in the text. A line without runs gives npos.
size_t lineStart(const eng::sdl::TextLine& line) {
    size_t start = std::string::npos;
    for (auto& run : line.runs) start = std::min(start, run.byteStart);
    return start;
}

// Finds a run by its exact text, so a word that was split or joined to its neighbour gives null.
// The pointer goes into the layout and is good only while that layout lives.
const GlyphRun* runWith(const TextLayout& layout, const std::string& text) {
    for (auto& line : layout.lines)
        for (auto& run : line.runs)
            if (run.text == text) return &run;
    return nullptr;
}

class TextTest : public ::testing::Test {
protected:
    // Declared before the metrics that take it, so it is built first and destroyed last.
    eng::Log log;
    SdlTextMetrics text{log};
};

TEST_F(TextTest, ArabicRunsInDisplayOrderWithDigitsAndLatinLeftToRight) {
    // The style holds font, size, box width and alignment; a width of 0 means no box, so only line
    // feeds break the text.
    auto layout = text.layout(kMixedArabic, {"BIMINR", 30, 0, TextAlign::Left});
    ASSERT_EQ(layout->lines.size(), 1u);
    const auto& runs = layout->lines[0].runs;
    auto first = std::max_element(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.x < b.x; });
    EXPECT_EQ(first->byteStart, 0u) << "the first logical letter is the rightmost";
    EXPECT_TRUE(first->rtl);

    const GlyphRun* digits = runWith(*layout, "12");
    const GlyphRun* latin = runWith(*layout, "Wendrel");
    ASSERT_TRUE(digits && latin) << "digits and the Latin word are runs of their own, in logical order";
    EXPECT_FALSE(digits->rtl);
    EXPECT_FALSE(latin->rtl);
    EXPECT_LT(latin->x, digits->x) << "what comes later in an Arabic line lies further left";
    EXPECT_LT(digits->x, first->x);
    EXPECT_NE(latin->face, first->face) << "the Latin word is in a Latin face";
}

TEST_F(TextTest, TheFirstArabicGlyphIsDrawnRightmost) {
    // The alef is the only tall letter; whatever else happens, it has to end up on the right.
    auto layout = text.layout(kAlef + " " + kBehs + kBehs, {"BIMINR", 40, 0, TextAlign::Left});
    auto surface = text.rasterise(*layout, TextAlign::Left, 1);
    ASSERT_TRUE(surface);
    SDL_LockSurface(surface.get());
    auto alphaAt = [&](int x, int y) {
        // The pitch is in bytes and a pixel takes four, so it is divided before it is added to a
        // pointer to 32-bit pixels; alpha sits in the highest byte.
        auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        return int(row[x] >> 24);
    };
    int top = -1, left = surface->w, right = -1;
    // Finds the topmost row with ink more than half opaque, so faint edge pixels do not count.
    for (int y = 0; y < surface->h && top < 0; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) > 128) top = y;
    ASSERT_GE(top, 0);
    int inkLeft = surface->w, inkRight = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) <= 128) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            // Only the five rows from the top of the ink down are looked at, which the tall alef
            // reaches and the low letters do not.
            if (y <= top + 4) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    SDL_UnlockSurface(surface.get());
    float middle = (left + right) / 2.0f;
    // With ink from x 10 to 110 the stroke's middle has to lie beyond 90.
    EXPECT_GT(middle, inkLeft + 0.8f * float(inkRight - inkLeft)) << "the tall stroke is at the right end";
}

TEST_F(TextTest, ThaiAndJapaneseWrapInsideTheirBoxAtRealBreaks) {
    std::string thai;
    for (int i = 0; i < 30; ++i) thai += kThaiWord;
    for (float box : {90.0f, 133.0f, 170.0f, 241.0f}) {
        SCOPED_TRACE(box);
        auto t = text.layout(thai, {"system", 18, box, TextAlign::Left});
        EXPECT_GT(t->lines.size(), 2u) << "Thai is written without spaces and still wraps";
        for (auto& line : t->lines) {
            EXPECT_LE(line.width, box);
            // The word is three characters of three bytes each, so lines may start at 0, 9, 18 and
            // so on; a start at 12 would be inside the second word.
            EXPECT_EQ(lineStart(line) % kThaiWord.size(), 0u) << "a line starts at a word, not inside one";
        }
        auto j = text.layout(kJapanese, {"system", 18, box, TextAlign::Left});
        EXPECT_GT(j->lines.size(), 2u);
        for (auto& line : j->lines) {
            EXPECT_LE(line.width, box);
            char32_t c = firstCodePoint(kJapanese, lineStart(line));
            EXPECT_TRUE(c != U'。' && c != U'、') << "closing punctuation never starts a line";
        }
        EXPECT_FLOAT_EQ(j->size.w, box);
        EXPECT_FLOAT_EQ(j->size.h, j->lineHeight * float(j->lines.size()));
    }
}

TEST_F(TextTest, LatinWrapsAtSpacesAndAWordWiderThanTheBoxBreaksInside) {
    auto words = text.layout("one two three four five six", {"system", 16, 80, TextAlign::Left});
    ASSERT_GT(words->lines.size(), 1u);
    for (auto& line : words->lines) {
        EXPECT_LE(line.width, 80);
        EXPECT_NE(line.runs.back().text.back(), ' ') << "trailing spaces are not part of a line";
    }
    const std::string paragraphs[] = {
        "The storm has passed. A boy wakes on the shore of an island, in front of a locked house, and looks "
        "for a "
        "way back home.",
        kMixedArabic + " " + kMixedArabic + " " + kMixedArabic + " " + kMixedArabic};
    for (auto& paragraph : paragraphs) {
        for (float box : {150.0f, 233.0f, 380.0f, 521.0f}) {
            auto laid = text.layout(paragraph, {"BIMINR", 18, box, TextAlign::Left});
            for (auto& line : laid->lines) EXPECT_LE(line.width, box) << box << " " << paragraph;
            auto surface = text.rasterise(*laid, TextAlign::Left, 1);
            ASSERT_TRUE(surface);
            EXPECT_EQ(surface->w, int(box)) << "the drawn lines fit the box as laid out";
        }
    }
    // There is no space to break at, so the only way to stay within 60 is to break between
    // letters.
    auto long_word = text.layout("Supercalifragilistic", {"system", 16, 60, TextAlign::Left});
    EXPECT_GT(long_word->lines.size(), 1u);
    for (auto& line : long_word->lines) EXPECT_LE(line.width, 60);
    // Three line feeds give four lines, as the empty one between the two adjacent feeds counts
    // too.
    auto lines = text.layout("first\nsecond\n\nfourth", {"system", 16, 0, TextAlign::Left});
    EXPECT_EQ(lines->lines.size(), 4u) << "line feeds break lines even without a box";
}

TEST_F(TextTest, AlignmentPlacesEachLineInTheBox) {
    struct Case {
        TextAlign align;
        float from, to;  // where the ink's middle has to be, as parts of the box width
    } cases[] = {
        {TextAlign::Left, 0.0f, 0.25f}, {TextAlign::Centre, 0.4f, 0.6f}, {TextAlign::Right, 0.75f, 1.0f}};
    for (auto c : cases) {
        auto layout = text.layout("Hi", {"system", 20, 300, c.align});
        auto surface = text.rasterise(*layout, c.align, 1);
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->w, 300);
        SDL_LockSurface(surface.get());
        int left = surface->w, right = -1;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if ((static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        SDL_UnlockSurface(surface.get());
        // Ink from x 140 to 160 gives 0.5, which is right for Centre alone.
        float middle = (left + right) / 2.0f / 300.0f;
        EXPECT_GE(middle, c.from) << int(c.align);
        EXPECT_LE(middle, c.to) << int(c.align);
    }
}

TEST_F(TextTest, EveryScriptGetsGlyphsFromAFaceThatHasThem) {
    const std::string samples[] = {"Wendrel", "Остров", "جزيرة", "เกาะ", "岛屿", "しま", "Ø æ å ß é"};
    for (const char* font : {"BIMINR", "AriaScriptSSK", "system", "system-bold", "no such font"}) {
        for (auto& sample : samples) {
            auto layout = text.layout(sample, {font, 20, 0, TextAlign::Left});
            ASSERT_EQ(layout->lines.size(), 1u);
            for (auto& run : layout->lines[0].runs) {
                ASSERT_GE(run.face, 0) << font << " " << sample;
                // The index moves on by the byte length of each character: 1 for a plain Latin
                // letter, 2 for Cyrillic, 3 for Thai. White space is let through without a glyph,
                // since it draws nothing.
                for (size_t i = 0; i < run.text.size();) {
                    char32_t c = firstCodePoint(run.text, i);
                    EXPECT_TRUE(text.fonts().hasGlyph(run.face, c) || u_isUWhiteSpace(UChar32(c)))
                        << font << ": " << sample << " in " << text.fonts().facePath(run.face);
                    i += U8_LENGTH(UChar32(c));
                }
            }
            EXPECT_GT(layout->size.w, 0) << font << " " << sample;
        }
    }
    EXPECT_TRUE(log.lines().empty()) << "every font file of the table is installed";
}

// A text in one script is drawn in one face, its commas and full stops in the face of its letters,
// even where the font's first face has the punctuation but not the letters (Cyrillic in the
// story's hand).
TEST_F(TextTest, ATextsLettersAndPunctuationComeFromOneFace) {
    const std::string samples[] = {"Остров, дом. «Ключ!» 12?", "The island, the house. (12)",
                                   "جزيرة، بيت. 12؟",          "เกาะ บ้าน. (12)",
                                   "岛屿，房子。12！",         "しま、いえ。"};
    for (const char* font : {"AriaScriptSSK", "BIMINR", "system", "system-bold"}) {
        for (auto& sample : samples) {
            auto layout = text.layout(sample, {font, 20, 0, TextAlign::Left});
            // Faces are gathered by file path, so a set of one means a single font file. Blank
            // runs are left out, because a space shows no ink that could look out of place.
            std::set<std::string> faces;
            for (auto& line : layout->lines)
                for (auto& run : line.runs)
                    if (!run.blank) faces.insert(text.fonts().facePath(run.face));
            EXPECT_EQ(faces.size(), 1u)
                << font << ": " << sample << " in " << ::testing::PrintToString(faces);
        }
    }
    // The texts of one font look alike whether or not they hold a full stop or a digit.
    for (const char* font : {"BIMINR", "system", "system-bold"}) {
        for (const std::string word : {"Остров", "جزيرة", "เกาะ", "岛屿"}) {
            // Both layouts come from the same metrics object, so equal face numbers mean the same
            // face.
            auto plain = text.layout(word, {font, 20, 0, TextAlign::Left});
            auto stopped = text.layout(word + ". 12", {font, 20, 0, TextAlign::Left});
            EXPECT_EQ(plain->lines[0].runs[0].face, stopped->lines[0].runs[0].face) << font << ": " << word;
        }
    }
}

// Thai tone marks sit on top of whatever is above the consonant: with an upper vowel they go over
// it, not into it. Each word is drawn with and without its tone mark; the ink only the marked word
// has is the mark, and it must end above the top of the unmarked word's ink under it.
TEST(ThaiMarksTest, ToneMarksStackAboveTheUpperVowelInEveryThaiFace) {
    struct Word {
        std::string marked, unmarked;
    };
    const Word words[] = {{"ที่", "ที"}, {"ขึ้น", "ขึน"}, {"ฝั่ง", "ฝัง"}, {"น้ำ", "นำ"}};
    const auto standard = eng::sdl::FontTable::standard();
    for (auto& [name, family] : standard.families()) {
        for (auto& file : family.candidates[int(eng::sdl::ScriptGroup::Thai)]) {
            eng::Log log;
            log.setEcho(false);
            eng::sdl::FontTable table;
            eng::sdl::FontFamily one = family;
            // Each candidate file is tried by itself: the copied family keeps only this one for
            // Thai, so that a fault in one face does not hide behind another.
            one.candidates[int(eng::sdl::ScriptGroup::Thai)] = {file};
            table.set("probe", one);
            SdlTextMetrics text(log, table);
            auto inkOf = [&](const std::string& word) {
                auto layout = text.layout(word, {"probe", 48, 0, TextAlign::Left});
                return text.rasterise(*layout, TextAlign::Left, 1);
            };
            for (auto& word : words) {
                std::string where = name + " " + file.path + ": " + word.marked;
                auto marked = inkOf(word.marked), unmarked = inkOf(word.unmarked);
                ASSERT_TRUE(marked && unmarked) << where;
                // The two drawings are compared pixel by pixel, which only makes sense when their
                // rows line up.
                ASSERT_EQ(marked->h, unmarked->h) << where;
                SDL_LockSurface(marked.get());
                SDL_LockSurface(unmarked.get());
                auto alpha = [](SDL_Surface* s, int x, int y) {
                    // The marked word may be drawn wider; beyond the narrower surface there is no
                    // ink.
                    if (x >= s->w) return 0;
                    return int((static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]) >> 24);
                };
                // The starting values describe an empty mark. If no pixel is found, the column
                // loop further down does not run, belowTop stays at the height and the last check
                // passes, so it is the count of ink that catches a lost mark.
                int markBottom = -1, markLeft = marked->w, markRight = -1, markInk = 0;
                // A mark pixel is clearly inked in one drawing and nearly clear in the other. The
                // gap between 128 and 32 leaves out edges that were merely smoothed differently.
                for (int y = 0; y < marked->h; ++y)
                    for (int x = 0; x < marked->w; ++x)
                        if (alpha(marked.get(), x, y) > 128 && alpha(unmarked.get(), x, y) < 32) {
                            markBottom = std::max(markBottom, y);
                            markLeft = std::min(markLeft, x);
                            markRight = std::max(markRight, x);
                            ++markInk;
                        }
                // Only the columns under the mark count, since a tall consonant beside it may
                // reach higher. Rows grow downwards: a mark ending at row 9 over ink that starts
                // at row 12 passes, one ending at row 12 fails.
                int belowTop = unmarked->h;
                for (int y = 0; y < unmarked->h && belowTop == unmarked->h; ++y)
                    for (int x = markLeft; x <= markRight; ++x)
                        if (alpha(unmarked.get(), x, y) > 128) belowTop = y;
                SDL_UnlockSurface(marked.get());
                SDL_UnlockSurface(unmarked.get());
                EXPECT_GT(markInk, 8) << where << ": the tone mark is drawn";
                EXPECT_LT(markBottom, belowTop) << where << ": the tone mark stands clear above the vowel";
            }
        }
    }
}

TEST(TextFontsTest, AMissingFontFileIsLoggedOnceAndAnotherFontStandsIn) {
    eng::Log log;
    log.setEcho(false);
    auto table = eng::sdl::FontTable::standard();
    auto family = table.family("system");
    family.candidates[0] = {{"/nowhere/Missing-Regular.ttf"}};
    table.set("system", family);
    // Both font names now ask for the same missing file, so the single log line shows that the
    // file is reported once, not once for each font that wants it.
    table.set("BIMINR", family);
    SdlTextMetrics text(log, table);
    eng::Size one = text.measure("Hello", {"system", 16, 0, TextAlign::Left});
    eng::Size two = text.measure("Hello again", {"BIMINR", 16, 0, TextAlign::Left});
    EXPECT_GT(one.w, 10);
    EXPECT_GT(two.w, one.w);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("/nowhere/Missing-Regular.ttf"), std::string::npos) << log.lines()[0];
}

class TextDrawingTest : public PlatformTest {};

TEST_F(TextDrawingTest, ATextIsDrawnAgainOnlyWhenItsTextStyleOrColourChanges) {
    SdlTextMetrics text(engine().log);
    engine().display.setMetrics(text);
    auto label =
        engine().display.textAt(engine().stage.root(), "Hello", {"system", 30, 0, TextAlign::Left}, 10, 10);
    eng::sdl::OffscreenCanvas canvas(engine());
    canvas.render();
    canvas.render();
    EXPECT_EQ(text.rasterisations(), 1u);
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 0, 0), {0, 0, 0}));

    label->color = {255, 0, 0};
    canvas.render();
    canvas.render();
    EXPECT_EQ(text.rasterisations(), 2u) << "in software the colour is in the pixels";
    // Any pixel near pure red inside the label's area will do; the tolerance of 30 allows for
    // smoothed edges.
    bool red = false;
    for (int x = 10; x < 60 && !red; ++x)
        for (int y = 10; y < 45 && !red; ++y) red = near(pixelAt(canvas.surface(), x, y), {255, 0, 0}, 30);
    EXPECT_TRUE(red);

    label->setText("Hello");
    canvas.render();
    EXPECT_EQ(text.rasterisations(), 2u) << "the same text is no change";
    label->setText("Goodbye");
    canvas.render();
    EXPECT_EQ(text.rasterisations(), 3u);
    label->setStyle({"system", 40, 0, TextAlign::Left});
    canvas.render();
    EXPECT_EQ(text.rasterisations(), 4u);
    // Four drawings were made for one label and one is kept, so a new drawing replaces the old.
    EXPECT_EQ(canvas.scene().cachedTexts(), 1u);
    label->removeSelf();
    canvas.render();
    EXPECT_EQ(canvas.scene().cachedTexts(), 0u) << "a removed text's texture is let go";
}

}  // namespace
}  // namespace platform_test
