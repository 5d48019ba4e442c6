#pragma once
#include <unicode/uversion.h>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display.h"
#include "engine/sdl/font_library.h"

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END
struct UBiDi;

namespace eng::sdl {

// A piece of one line drawn in one face and one direction.
struct GlyphRun {
    std::string text;  // UTF-8, in logical order; the shaper lays out a right-to-left run itself
    int face = -1;
    bool rtl = false;
    std::string script;    // ISO 15924 code for the shaper: "Latn", "Arab", "Thai", "Hani"
    size_t byteStart = 0;  // where the run lies in the whole text
    size_t byteEnd = 0;
    float x = 0;  // from the line's left edge, in content units
    float width = 0;
    bool blank = false;  // only spaces: takes room, draws nothing
};

struct TextLine {
    std::vector<GlyphRun> runs;  // in visual order, left to right
    float width = 0;
};

struct TextLayout {
    std::string font;
    float fontSize = 0;
    float boxWidth = 0;  // 0: lines end only where the text breaks them
    std::vector<TextLine> lines;
    std::vector<int> faces;  // every face used, for the line metrics
    float lineHeight = 0;
    float ascent = 0;
    Size size;
};

// Lays a text out in lines: the words a line-break iterator allows breaks between (so Thai and
// the CJK scripts wrap without spaces), fitted greedily to the box; each line put in display
// order by the bidirectional algorithm, so digits and Latin words inside Arabic read right.
class TextLayouter {
public:
    explicit TextLayouter(FontLibrary& fonts);
    ~TextLayouter();
    TextLayouter(const TextLayouter&) = delete;
    TextLayouter& operator=(const TextLayouter&) = delete;

    TextLayout layout(const std::string& text, const TextStyle& style);

    // Pixel size of a font size at a scale, never below one.
    static int pixelSize(float fontSize, float scale);

private:
    struct Paragraph;
    Paragraph read(const std::string& text, size_t from, size_t to);
    void groupScripts(Paragraph& p);
    void chooseFaces(std::vector<Paragraph>& paragraphs, const std::string& fontName);
    void analyse(Paragraph& p, const std::string& fontName);
    void layParagraph(Paragraph& p, TextLayout& out);
    std::vector<std::pair<int, int>> breakLines(Paragraph& p, float boxWidth);
    void splitLong(Paragraph& p, int from, int to, float boxWidth, std::vector<std::pair<int, int>>& lines);
    TextLine orderLine(Paragraph& p, int from, int to);
    float width(Paragraph& p, int from, int to);

    FontLibrary& fonts_;
    std::unique_ptr<icu::BreakIterator> lineBreaks_;
    std::unique_ptr<icu::BreakIterator> characters_;
    UBiDi* paragraph_ = nullptr;
    UBiDi* line_ = nullptr;
    int pixels_ = 16;
    // The face each script group of the text in hand is drawn in (-1: the text has none of it).
    FontLibrary::Faces textFaces_{};
    // Widths already shaped during one layout, by face, direction, script and text.
    std::unordered_map<std::string, float> widths_;
};

}  // namespace eng::sdl
