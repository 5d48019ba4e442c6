/*
 * Turns a text and its style into a cached layout and, on request, a layout into a coloured
 * surface. Measuring and drawing share the layout cache, while rasterise asks for the fonts again
 * at the scaled pixel size, so one layout serves several scales. A style whose font has no first
 * face is measured approximately, past the cache. Alignment matters only in drawing and is
 * therefore no part of the cache key.
 */
#include "engine/sdl/sdl_text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::sdl {

namespace {

// The zero byte ends the font name and the two floats take a fixed number of bytes, so the text
// needs no separator before it. Sizes count as equal only when their bits are.
std::string cacheKey(const std::string& text, const TextStyle& style) {
    std::string key = style.font;
    key.push_back('\0');
    char numbers[2 * sizeof(float)];
    std::memcpy(numbers, &style.fontSize, sizeof(float));
    std::memcpy(numbers + sizeof(float), &style.boxWidth, sizeof(float));
    key.append(numbers, sizeof numbers);
    key += text;
    return key;
}

struct LineMetrics {
    int height = 0;
    int ascent = 0;
};

struct RenderedRun {
    SurfacePtr surface;
    int width = 0;
    int ascent = 0;
};

}  // namespace

SdlTextMetrics::SdlTextMetrics(Log& log, FontTable table)
    : fonts_(std::move(table), log), layouter_(fonts_) {}

std::shared_ptr<const TextLayout> SdlTextMetrics::layout(const std::string& text, const TextStyle& style) {
    std::string key = cacheKey(text, style);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    // At the limit the whole cache goes, not one entry; layouts already handed out live on through
    // their shared_ptr.
    if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();
    auto made = std::make_shared<const TextLayout>(layouter_.layout(text, style));
    layouts_.emplace(std::move(key), made);
    return made;
}

Size SdlTextMetrics::measure(const std::string& text, const TextStyle& style) {
    if (fonts_.facesOf(style.font)[0] < 0) return withoutFonts_.measure(text, style);
    return layout(text, style)->size;
}

SurfacePtr SdlTextMetrics::rasterise(const TextLayout& layout, TextAlign align, float scale, Color colour) {
    ++rasterisations_;
    int pixels = TextLayouter::pixelSize(layout.fontSize, scale);
    LineMetrics metrics;
    // The layout's own metrics were taken at scale 1, so they are read again at the real pixel
    // size. The tallest face sets one height for all lines.
    for (int face : layout.faces) {
        if (TTF_Font* font = fonts_.font(face, pixels)) {
            metrics.height = std::max(metrics.height, TTF_FontLineSkip(font));
            metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font));
        }
    }
    if (metrics.height <= 0) return nullptr;

    const SDL_Color ink{Uint8(std::clamp(colour.r, 0, 255)), Uint8(std::clamp(colour.g, 0, 255)),
                        Uint8(std::clamp(colour.b, 0, 255)), 255};
    std::vector<std::vector<RenderedRun>> lines;
    std::vector<int> widths;
    int widest = 0;
    bool anything = false;
    for (auto& line : layout.lines) {
        auto& rendered = lines.emplace_back();
        int w = 0;
        for (auto& run : line.runs) {
            TTF_Font* font = fonts_.font(run.face, pixels, run.rtl, run.script.c_str());
            if (!font) continue;
            RenderedRun r;
            r.ascent = TTF_FontAscent(font);
            if (!run.blank) r.surface.reset(TTF_RenderUTF8_Blended(font, run.text.c_str(), ink));
            int h = 0;
            // A blank or failed run is still measured, so the runs after it keep their place.
            if (r.surface)
                r.width = r.surface->w;
            else
                TTF_SizeUTF8(font, run.text.c_str(), &r.width, &h);
            anything = anything || r.surface;
            w += r.width;
            rendered.push_back(std::move(r));
        }
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    if (!anything) return nullptr;

    int box = layout.boxWidth > 0 ? static_cast<int>(std::ceil(layout.boxWidth * scale)) : widest;
    // A line wider than the box widens the surface instead of being cut off.
    int width = std::max(box, widest);
    int height = metrics.height * static_cast<int>(lines.size());
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) return nullptr;
    // Clear, but already in the ink's colour: blending the glyphs on then builds up only alpha.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, ink.r, ink.g, ink.b, 0));
    for (size_t i = 0; i < lines.size(); ++i) {
        // With a box of 200 and a line of 150 the room is 50: centred text starts at 25,
        // right-aligned text at 50. An overlong line has no room and starts at 0.
        int room = std::max(0, box - widths[i]);
        int x = align == TextAlign::Left ? 0 : align == TextAlign::Centre ? room / 2 : room;
        int top = static_cast<int>(i) * metrics.height;
        for (auto& run : lines[i]) {
            if (run.surface) {
                // Runs share a baseline: with a line ascent of 20, a run whose ascent is 15 is
                // placed 5 pixels lower.
                SDL_Rect at{x, top + metrics.ascent - run.ascent, 0, 0};
                SDL_SetSurfaceBlendMode(run.surface.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(run.surface.get(), nullptr, target.get(), &at);
            }
            x += run.width;
        }
    }
    return target;
}

}  // namespace eng::sdl
