/*
 * Turns UTF-8 text into lines of positioned glyph runs. The text is split at newlines, and each
 * paragraph is decoded to UTF-16 with a map back to its bytes. Faces are then settled per script
 * group over the whole text, before each paragraph is broken into lines and each line into runs.
 * Measuring goes through a width cache that lasts for one layout. The break iterators, bidi
 * objects, chosen faces and width cache are members that each call overwrites, so one layouter
 * cannot serve two calls at once.
 */
#include "engine/sdl/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

// Scripts without a group of their own, such as Greek, Cyrillic or Hebrew, count as Latin.
ScriptGroup groupOf(UScriptCode script) {
    switch (script) {
        case USCRIPT_ARABIC:
            return ScriptGroup::Arabic;
        case USCRIPT_THAI:
            return ScriptGroup::Thai;
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_HANGUL:
        case USCRIPT_BOPOMOFO:
            return ScriptGroup::Cjk;
        default:
            return ScriptGroup::Latin;
    }
}

const char* shaperScript(ScriptGroup group) {
    switch (group) {
        case ScriptGroup::Arabic:
            return "Arab";
        case ScriptGroup::Thai:
            return "Thai";
        case ScriptGroup::Cjk:
            return "Hani";
        case ScriptGroup::Latin:
            return "Latn";
    }
    return "Latn";
}

// The share of the box near its edge where summed widths are not relied on. In a box of 200, words
// summing to 170 are taken to fit, while a sum of 185 has the line shaped whole.
constexpr float kEstimateSlack = 0.1f;

bool neutralScript(UScriptCode script) {
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN;
}

}  // namespace

// One stretch of text between newlines. Positions are UTF-16 units, and face, group and level hold
// one entry per unit, with both halves of a surrogate pair carrying the same values. text points
// at the caller's string, which must outlive the paragraph.
struct TextLayouter::Paragraph {
    const std::string* text = nullptr;
    std::string fontName;
    icu::UnicodeString u16;
    std::vector<size_t> byteAt;  // per UTF-16 unit, and one past the end
    std::vector<int> face;
    std::vector<ScriptGroup> group;
    std::vector<UBiDiLevel> level;

    int length() const { return u16.length(); }
    bool sameRun(int a, int b) const {
        return face[size_t(a)] == face[size_t(b)] && group[size_t(a)] == group[size_t(b)] &&
               level[size_t(a)] == level[size_t(b)];
    }
    // Cuts from the original UTF-8. For "éa" byteAt is 0, 2, 3, so slice(0, 1) gives the two bytes
    // of "é"; the extra last entry lets to equal length().
    std::string slice(int from, int to) const {
        return text->substr(byteAt[size_t(from)], byteAt[size_t(to)] - byteAt[size_t(from)]);
    }
    bool blank(int from, int to) const {
        for (int i = from; i < to; i = u16.moveIndex32(i, 1))
            if (!u_isUWhiteSpace(u16.char32At(i))) return false;
        return true;
    }
    // Steps back by whole code points, and returns from when the range is nothing but white space.
    int trimmedEnd(int from, int to) const {
        while (to > from) {
            int before = u16.moveIndex32(to, -1);
            if (!u_isUWhiteSpace(u16.char32At(before))) break;
            to = before;
        }
        return to;
    }
};

TextLayouter::TextLayouter(FontLibrary& fonts) : fonts_(fonts) {
    UErrorCode status = U_ZERO_ERROR;
    // The root locale keeps the breaks independent of the machine's language settings.
    lineBreaks_.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    // ICU calls return at once when handed a failed status, so it is reset before the second
    // iterator.
    status = U_ZERO_ERROR;
    characters_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    paragraph_ = ubidi_open();
    line_ = ubidi_open();
}

TextLayouter::~TextLayouter() {
    // After ubidi_setLine the line object refers to the paragraph object's data, so it is closed
    // first.
    ubidi_close(line_);
    ubidi_close(paragraph_);
}

int TextLayouter::pixelSize(float fontSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(fontSize * scale)));
}

TextLayout TextLayouter::layout(const std::string& text, const TextStyle& style) {
    TextLayout out;
    out.font = style.font;
    out.fontSize = style.fontSize;
    out.boxWidth = std::max(0.0f, style.boxWidth);
    // Layout measures at scale 1, which makes its widths and heights content units.
    pixels_ = pixelSize(style.fontSize, 1);
    // The cache keys hold no pixel size, so widths left from a text of another size would be wrong
    // here.
    widths_.clear();

    std::vector<Paragraph> paragraphs;
    size_t from = 0;
    // The body runs at least once, so an empty text still has one paragraph, and "a\n" has two,
    // the second empty. A '\r' at the end of a paragraph is dropped, so "a\r\nb" gives "a" and
    // "b".
    while (true) {
        size_t newline = text.find('\n', from);
        size_t to = newline == std::string::npos ? text.size() : newline;
        size_t end = (to > from && text[to - 1] == '\r') ? to - 1 : to;
        paragraphs.push_back(read(text, from, end));
        if (newline == std::string::npos) break;
        from = newline + 1;
    }
    chooseFaces(paragraphs, style.font);
    for (auto& p : paragraphs) layParagraph(p, out);

    // A text without runs, empty or all white space, still needs a line height, so the font's
    // first face supplies it.
    if (out.faces.empty()) {
        int latin = fonts_.facesOf(style.font)[0];
        if (latin >= 0) out.faces.push_back(latin);
    }
    for (int face : out.faces) {
        if (TTF_Font* font = fonts_.font(face, pixels_)) {
            out.lineHeight = std::max(out.lineHeight, float(TTF_FontLineSkip(font)));
            out.ascent = std::max(out.ascent, float(TTF_FontAscent(font)));
        }
    }
    if (out.lineHeight <= 0) out.lineHeight = std::ceil(style.fontSize * 1.25f);
    float widest = 0;
    for (auto& line : out.lines) widest = std::max(widest, line.width);
    // With a box the reported width is the box itself, however short or long the lines are.
    out.size = {out.boxWidth > 0 ? out.boxWidth : std::ceil(widest),
                out.lineHeight * float(out.lines.size())};
    return out;
}

// Each character's script group.
void TextLayouter::groupScripts(Paragraph& p) {
    int n = p.length();
    std::vector<UScriptCode> scripts(size_t(n), USCRIPT_COMMON);
    for (int i = 0; i < n;) {
        UChar32 c = p.u16.char32At(i);
        UErrorCode status = U_ZERO_ERROR;
        UScriptCode script = uscript_getScript(c, &status);
        int next = p.u16.moveIndex32(i, 1);
        for (int k = i; k < next; ++k) scripts[size_t(k)] = script;
        i = next;
    }
    // Digits, spaces and punctuation take the script of the text around them.
    UScriptCode last = USCRIPT_COMMON;
    for (auto& s : scripts) {
        if (neutralScript(s))
            s = last;
        else
            last = s;
    }
    // Leading neutrals have no text before them, so they take the first real script that follows:
    // in "12 ไทย" the digits become Thai. A paragraph of digits alone becomes Latin.
    UScriptCode first = USCRIPT_LATIN;
    for (auto s : scripts)
        if (!neutralScript(s)) {
            first = s;
            break;
        }
    for (auto& s : scripts) {
        if (!neutralScript(s)) break;
        s = first;
    }

    p.group.resize(size_t(n));
    for (int i = 0; i < n; ++i) p.group[size_t(i)] = groupOf(scripts[size_t(i)]);
}

// A text's characters of one script group are all drawn in one face where one face has them, so
// a text never mixes the letters of one face with the commas of another.
void TextLayouter::chooseFaces(std::vector<Paragraph>& paragraphs, const std::string& fontName) {
    std::array<std::vector<char32_t>, kScriptGroups> chars;
    for (auto& p : paragraphs)
        for (int i = 0; i < p.length(); i = p.u16.moveIndex32(i, 1)) {
            UChar32 c = p.u16.char32At(i);
            auto& list = chars[size_t(p.group[size_t(i)])];
            // White space is left out so that it has no say in the choice of face. Each character
            // is listed once.
            if (!u_isUWhiteSpace(c) && std::find(list.begin(), list.end(), char32_t(c)) == list.end())
                list.push_back(char32_t(c));
        }
    for (int g = 0; g < kScriptGroups; ++g)
        textFaces_[size_t(g)] =
            chars[size_t(g)].empty() ? -1 : fonts_.faceForAll(fontName, ScriptGroup(g), chars[size_t(g)]);
    // analyse reads textFaces_, so it has to wait until every group has been settled.
    for (auto& p : paragraphs) analyse(p, fontName);
}

void TextLayouter::analyse(Paragraph& p, const std::string& fontName) {
    int n = p.length();
    p.fontName = fontName;
    p.face.resize(size_t(n));
    for (int i = 0; i < n;) {
        UChar32 c = p.u16.char32At(i);
        ScriptGroup group = p.group[size_t(i)];
        int chosen = textFaces_[size_t(group)];
        // White space keeps the face of the character before it within the same group, so a space
        // does not split a run.
        bool keepFace = i > 0 && u_isUWhiteSpace(c) && p.group[size_t(i - 1)] == group;
        // A character that the group's face lacks gets a face of its own, without changing the
        // choice for the rest of the text.
        int face = keepFace                               ? p.face[size_t(i - 1)]
                   : fonts_.hasGlyph(chosen, char32_t(c)) ? chosen
                                                          : fonts_.faceFor(fontName, group, char32_t(c));
        int next = p.u16.moveIndex32(i, 1);
        for (int k = i; k < next; ++k) p.face[size_t(k)] = face;
        i = next;
    }

    UErrorCode status = U_ZERO_ERROR;
    // The paragraph's direction comes from its first strong character, and is left to right where
    // there is none.
    ubidi_setPara(paragraph_, p.u16.getBuffer(), n, UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(paragraph_, &status) : nullptr;
    // Level 0 everywhere, plain left to right, is what remains if the bidi call fails. The levels
    // are copied because their array belongs to the bidi object.
    p.level.assign(size_t(n), 0);
    if (levels && U_SUCCESS(status)) p.level.assign(levels, levels + n);
}

// Sums the range run by run, cutting wherever face, group or level changes, since each such piece
// is shaped on its own. Odd levels are right to left.
float TextLayouter::width(Paragraph& p, int from, int to) {
    float total = 0;
    for (int a = from; a < to;) {
        int b = a + 1;
        while (b < to && p.sameRun(a, b)) ++b;
        int face = p.face[size_t(a)];
        bool rtl = p.level[size_t(a)] & 1;
        const char* script = shaperScript(p.group[size_t(a)]);
        std::string piece = p.slice(a, b);
        // Face 2 with left-to-right Latin "cat" gives "2>Latncat". The script code always has four
        // letters, so the parts cannot run together.
        std::string key = std::to_string(face) + (rtl ? "<" : ">") + script + piece;
        auto known = widths_.find(key);
        if (known == widths_.end()) {
            TTF_Font* font = fonts_.font(face, pixels_, rtl, script);
            int w = 0, h = 0;
            // A missing font or a failed measurement counts as width 0, and that is cached as
            // well.
            if (!font || TTF_SizeUTF8(font, piece.c_str(), &w, &h) != 0) w = 0;
            known = widths_.emplace(std::move(key), float(w)).first;
        }
        total += known->second;
        a = b;
    }
    return total;
}

void TextLayouter::splitLong(Paragraph& p, int from, int to, float boxWidth,
                             std::vector<std::pair<int, int>>& lines) {
    characters_->setText(p.u16);
    int lineFrom = from;
    float used = 0;
    for (int a = from; a < to;) {
        // Stepping by the iterator's character boundaries keeps a base letter and its combining
        // marks on one line.
        int b = characters_->following(a);
        if (b == icu::BreakIterator::DONE || b > to) b = to;
        float w = width(p, a, b);
        // The second condition puts at least one character on each line, so a box narrower than a
        // character still makes progress. With characters 10 wide and a box of 25, five of them
        // split into 2, 2 and 1.
        if (used + w > boxWidth && a > lineFrom) {
            lines.push_back({lineFrom, a});
            lineFrom = a;
            used = 0;
        }
        used += w;
        a = b;
    }
    lines.push_back({lineFrom, to});
}

// Fills lines greedily with the segments [s, e) between allowed breaks. The returned ranges follow
// each other without gaps and cover the whole paragraph, trailing spaces included.
std::vector<std::pair<int, int>> TextLayouter::breakLines(Paragraph& p, float boxWidth) {
    int n = p.length();
    // An empty paragraph gives the range {0, 0}, which becomes an empty line that still takes its
    // height.
    if (boxWidth <= 0 || n == 0) return {{0, n}};
    std::vector<std::pair<int, int>> lines;
    lineBreaks_->setText(p.u16);
    int lineStart = 0;
    float lineWidth = 0;  // of [lineStart, s), trailing spaces included
    int s = lineBreaks_->first();
    for (int e = lineBreaks_->next(); e != icu::BreakIterator::DONE; s = e, e = lineBreaks_->next()) {
        int te = p.trimmedEnd(s, e);
        // Trailing spaces do not count against the box, because orderLine trims them, but they do
        // count once another word follows. In a box of 100, "aaa " at 40 + 5 fits with 45 used; a
        // next word of 50 makes 95, past the 90 mark, so that line is shaped whole.
        float trimmed = width(p, s, te);
        float full = te < e ? trimmed + width(p, te, e) : trimmed;
        // Summed word widths run a little short of the shaped line, so near the edge the
        // candidate line is shaped whole.
        bool fits = true;
        if (s == lineStart)
            fits = trimmed <= boxWidth;
        else if (lineWidth + trimmed > boxWidth * (1 - kEstimateSlack))
            fits = width(p, lineStart, te) <= boxWidth;
        if (fits) {
            lineWidth += full;
            continue;
        }
        // The line so far is closed before the word, which is then tried again alone on a new
        // line.
        if (s != lineStart) {
            lines.push_back({lineStart, s});
            lineStart = s;
            lineWidth = 0;
        }
        if (trimmed <= boxWidth) {
            lineWidth = full;
            continue;
        }
        // One word wider than the box: it breaks between characters, and its tail stays open.
        std::vector<std::pair<int, int>> pieces;
        splitLong(p, s, te, boxWidth, pieces);
        lines.insert(lines.end(), pieces.begin(), pieces.end() - 1);
        lineStart = pieces.back().first;
        // The difference is the width of the trailing spaces, which the next word must reckon
        // with.
        lineWidth = width(p, lineStart, te) + (full - trimmed);
    }
    lines.push_back({lineStart, n});
    return lines;
}

TextLine TextLayouter::orderLine(Paragraph& p, int from, int to) {
    TextLine line;
    to = p.trimmedEnd(from, to);
    if (to <= from) return line;
    struct VisualRun {
        int32_t start, length;
        bool rtl;
    };
    std::vector<VisualRun> visual;
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setLine(paragraph_, from, to, line_, &status);
    int count = U_SUCCESS(status) ? ubidi_countRuns(line_, &status) : 0;
    for (int i = 0; U_SUCCESS(status) && i < count; ++i) {
        int32_t start = 0, length = 0;
        bool rtl = ubidi_getVisualRun(line_, i, &start, &length) == UBIDI_RTL;
        visual.push_back({start, length, rtl});
    }
    // Without the algorithm's answer the line still shows, in logical order.
    if (visual.empty()) visual.push_back({0, to - from, false});
    float x = 0;
    for (auto [start, length, rtl] : visual) {
        std::vector<std::pair<int, int>> pieces;
        // start counts from the beginning of the line, so from is added to get a paragraph
        // position.
        for (int a = from + start, end = from + start + length; a < end;) {
            int b = a + 1;
            while (b < end && p.face[size_t(a)] == p.face[size_t(b)] &&
                   p.group[size_t(a)] == p.group[size_t(b)])
                ++b;
            pieces.push_back({a, b});
            a = b;
        }
        // Pieces are collected in logical order, but x grows from the left. In a right-to-left run
        // the first piece belongs rightmost, so A, B, C are placed as C, B, A.
        if (rtl) std::reverse(pieces.begin(), pieces.end());
        for (auto [a, b] : pieces) {
            GlyphRun run;
            run.text = p.slice(a, b);
            run.face = p.face[size_t(a)];
            run.rtl = rtl;
            run.script = shaperScript(p.group[size_t(a)]);
            run.byteStart = p.byteAt[size_t(a)];
            run.byteEnd = p.byteAt[size_t(b)];
            run.blank = p.blank(a, b);
            run.x = x;
            run.width = width(p, a, b);
            x += run.width;
            line.runs.push_back(std::move(run));
        }
    }
    line.width = x;
    return line;
}

TextLayouter::Paragraph TextLayouter::read(const std::string& text, size_t from, size_t to) {
    Paragraph p;
    p.text = &text;
    for (size_t i = from; i < to;) {
        size_t at = i;
        UChar32 c = 0;
        int32_t index = static_cast<int32_t>(i);
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, static_cast<int32_t>(to), c);
        // Ill-formed bytes are classified as U+FFFD, while byteAt still points at the original
        // bytes.
        if (c < 0) c = 0xFFFD;
        i = size_t(index);
        p.u16.append(c);
        p.byteAt.push_back(at);
        // A character outside the basic plane takes two UTF-16 units, and both map to its first
        // byte. For "a😀" byteAt ends up as 0, 1, 1, 5.
        if (U16_LENGTH(c) == 2) p.byteAt.push_back(at);
    }
    p.byteAt.push_back(to);
    groupScripts(p);
    return p;
}

void TextLayouter::layParagraph(Paragraph& p, TextLayout& out) {
    for (auto [a, b] : breakLines(p, out.boxWidth)) {
        TextLine line = orderLine(p, a, b);
        // Faces are gathered across all paragraphs without duplicates or -1, because layout takes
        // the line height and ascent from this list afterwards.
        for (auto& run : line.runs)
            if (std::find(out.faces.begin(), out.faces.end(), run.face) == out.faces.end() && run.face >= 0)
                out.faces.push_back(run.face);
        out.lines.push_back(std::move(line));
    }
}

}  // namespace eng::sdl
