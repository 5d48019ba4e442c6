#include "engine/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <tuple>

namespace eng::sdl {
namespace {

const FcChar8* chars(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetFree {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

}  // namespace

MissingFontFace::MissingFontFace(const FaceName& face)
    : std::runtime_error("font face missing: " + face.family + " " + face.style +
                         " (no installed font file holds it; install it and start again)") {}

// A configuration of the finder's own rather than fontconfig's shared one, so that nothing of it
// stays behind once the faces are found.
FaceFinder::FaceFinder() : config_(FcInitLoadConfigAndFonts()) {}

FaceFinder::~FaceFinder() {
    if (config_) FcConfigDestroy(config_);
}

// A listing, not a match: fontconfig lists only the fonts whose family and style are the ones
// asked for (any of the names a font gives for them), where a match would offer a substitute.
std::optional<FontFile> FaceFinder::find(const FaceName& face) const {
    if (!config_) return std::nullopt;
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, chars(face.family));
    FcPatternAddString(pattern.get(), FC_STYLE, chars(face.style));
    std::unique_ptr<FcObjectSet, ObjectSetFree> wanted(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, nullptr));
    std::unique_ptr<FcFontSet, FontSetFree> found(FcFontList(config_, pattern.get(), wanted.get()));
    if (!found) return std::nullopt;
    // A font that gives the family and style as its first names is the face itself; one that only
    // lists them among others (a condensed cut that also calls itself "DejaVu Sans") is a relative.
    // The listing has no order of its own, so ties go by file, the same on every run.
    std::optional<std::tuple<bool, std::string, int>> best;
    for (int i = 0; i < found->nfont; ++i) {
        const FcPattern* font = found->fonts[i];
        FcChar8 *file = nullptr, *family = nullptr, *style = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        bool named = FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch &&
                     FcPatternGetString(font, FC_STYLE, 0, &style) == FcResultMatch &&
                     face.family == reinterpret_cast<const char*>(family) &&
                     face.style == reinterpret_cast<const char*>(style);
        std::tuple<bool, std::string, int> candidate{!named, reinterpret_cast<const char*>(file), index};
        if (!best || candidate < *best) best = candidate;
    }
    if (!best) return std::nullopt;
    return FontFile{std::get<1>(*best), std::get<2>(*best)};
}

FontFile FaceFinder::require(const FaceName& face) const {
    if (auto file = find(face)) return *file;
    throw MissingFontFace(face);
}

}  // namespace eng::sdl
