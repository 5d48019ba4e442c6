#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/approximate_text_metrics.h"
#include "engine/display.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/text_layout.h"

namespace eng {
class Log;
}

namespace eng::sdl {

// Measures and draws texts with real fonts: the named fonts of the font table, a fallback face per
// script, shaping by SDL_ttf, bidi order and line breaks by ICU. Layouts are cached by text and
// style, so a text measured and then drawn is laid out once.
class SdlTextMetrics : public TextMetrics {
public:
    explicit SdlTextMetrics(Log& log, FontTable table = FontTable::standard());
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

    Size measure(const std::string& text, const TextStyle& style) override;
    std::shared_ptr<const TextLayout> layout(const std::string& text, const TextStyle& style);
    // The glyphs in a colour on a clear surface at `scale` pixels per content unit, aligned in the
    // box. Null when there is nothing to draw.
    SurfacePtr rasterise(const TextLayout& layout, TextAlign align, float scale,
                         Color colour = {255, 255, 255});

    void clearCache() { layouts_.clear(); }
    size_t cachedLayouts() const { return layouts_.size(); }
    // How many texts have been drawn into pixels so far (a cached text is not drawn again).
    size_t rasterisations() const { return rasterisations_; }
    FontLibrary& fonts() { return fonts_; }

    static constexpr size_t kMaxCachedLayouts = 4096;

private:
    FontLibrary fonts_;
    TextLayouter layouter_;
    ApproximateTextMetrics withoutFonts_;
    std::unordered_map<std::string, std::shared_ptr<const TextLayout>> layouts_;
    size_t rasterisations_ = 0;
};

}  // namespace eng::sdl
