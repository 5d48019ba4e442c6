/*
 * Turns a font name, a script group and characters into an open SDL_ttf handle. Opened files
 * become faces, integer ids that index `faces_`, with -1 for no face. A name resolves to one face
 * per script group, a probe handle tells which glyphs a face has, and `font` opens the sized
 * handle for the chosen id. Ids stay valid because faces are only appended until the destructor
 * clears them.
 */
#include "engine/sdl/font_library.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <filesystem>

#include "engine/log.h"

namespace eng::sdl {

namespace {

constexpr int kProbeSize = 16;
// Light hinting keeps the shapes true when texts are scaled, and the Arabic faces shape in less
// than half the time they take fully hinted.
constexpr int kHinting = TTF_HINTING_LIGHT;

const char* groupName(ScriptGroup group) {
    switch (group) {
        case ScriptGroup::Latin:
            return "latin";
        case ScriptGroup::Arabic:
            return "arabic";
        case ScriptGroup::Thai:
            return "thai";
        case ScriptGroup::Cjk:
            return "cjk";
    }
    return "latin";
}

// With the error code overload, a path that cannot be examined counts as absent instead of
// throwing.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLibrary::FontLibrary(FontTable table, Log& log) : table_(std::move(table)), log_(log) {
    TTF_Init();
}

// SDL_ttf counts its initialisations; the fonts go before our share of it.
FontLibrary::~FontLibrary() {
    faces_.clear();
    TTF_Quit();
}

// The key joins path and index, so "a.ttc#0" and "a.ttc#1" are two faces of one collection file. A
// failure returns -1 and is not remembered, so a later call tries the file again.
int FontLibrary::open(const FontFile& file) {
    std::string key = file.path + "#" + std::to_string(file.index);
    if (auto it = faceByFile_.find(key); it != faceByFile_.end()) return it->second;
    if (!fileExists(file.path)) return -1;
    FontPtr probe(TTF_OpenFontIndex(file.path.c_str(), kProbeSize, file.index));
    if (!probe) return -1;
    TTF_SetFontHinting(probe.get(), kHinting);
    faces_.push_back({file, std::move(probe), {}, {}});
    int id = static_cast<int>(faces_.size()) - 1;
    faceByFile_[key] = id;
    return id;
}

int FontLibrary::anyExisting() {
    for (auto& [name, family] : table_.families())
        for (auto& files : family.candidates)
            for (auto& file : files)
                if (int id = open(file); id >= 0) return id;
    return -1;
}

// Takes the group's first candidate that opens; the fallback can be a face of another font or
// script, so callers still check glyphs.
int FontLibrary::resolve(const std::string& fontName, const FontFamily& family, ScriptGroup group) {
    const auto& files = family.candidates[int(group)];
    for (auto& file : files)
        if (int id = open(file); id >= 0) return id;
    int fallback = anyExisting();
    std::string wanted = files.empty() ? std::string("(none listed)") : files.front().path;
    std::string line = "font file missing for " + fontName + " (" + groupName(group) + "): " + wanted +
                       "; using " + (fallback >= 0 ? facePath(fallback) : std::string("no font at all"));
    // Reports are keyed by the wanted path, so two fonts that miss the same file give one line
    // between them.
    if (reported_.insert(wanted).second) log_.print(line);
    return fallback;
}

// An unknown name takes the system family's files but is cached under its own name. The returned
// reference survives later calls, since a std::map does not move its entries when it grows.
const FontLibrary::Faces& FontLibrary::facesOf(const std::string& fontName) {
    if (auto it = resolved_.find(fontName); it != resolved_.end()) return it->second;
    const FontFamily& family = table_.family(fontName);
    Faces faces{};
    for (int g = 0; g < kScriptGroups; ++g) faces[size_t(g)] = resolve(fontName, family, ScriptGroup(g));
    return resolved_[fontName] = faces;
}

bool FontLibrary::hasGlyph(int face, char32_t c) {
    if (face < 0) return false;
    Face& f = faces_[size_t(face)];
    if (auto it = f.glyphs.find(c); it != f.glyphs.end()) return it->second;
    bool has = TTF_GlyphIsProvided32(f.probe.get(), static_cast<Uint32>(c)) != 0;
    f.glyphs[c] = has;
    return has;
}

int FontLibrary::faceFor(const std::string& fontName, ScriptGroup group, char32_t c) {
    const Faces& faces = facesOf(fontName);
    int preferred = faces[size_t(group)];
    if (hasGlyph(preferred, c)) return preferred;
    for (int face : faces)
        if (hasGlyph(face, c)) return face;
    if (fontName != FontTable::kSystem)
        for (int face : facesOf(FontTable::kSystem))
            if (hasGlyph(face, c)) return face;
    // No face has the glyph, so the script's own face is kept; the result can still be -1.
    return preferred >= 0 ? preferred : faces[0];
}

int FontLibrary::faceForAll(const std::string& fontName, ScriptGroup group,
                            const std::vector<char32_t>& chars) {
    std::vector<int> order;
    auto add = [&order](int face) {
        if (face >= 0 && std::find(order.begin(), order.end(), face) == order.end()) order.push_back(face);
    };
    // Candidates after the resolved one are opened here too, as they may have glyphs it lacks;
    // `add` drops failures and repeats, so `order` keeps the first place of each face.
    auto addFont = [&](const std::string& name) {
        const Faces& faces = facesOf(name);
        add(faces[size_t(group)]);
        for (auto& file : table_.family(name).candidates[int(group)]) add(open(file));
        for (int face : faces) add(face);
    };
    addFont(fontName);
    if (fontName != FontTable::kSystem) addFont(FontTable::kSystem);
    if (order.empty()) return -1;

    // For "Ab." let the first face lack "b" and the second lack the full stop: both count 2, but
    // only the second has every letter, so it wins unless a later face has all three. An empty
    // list matches the first face at once, 0 of 0.
    int best = order.front(), bestCount = -1;
    int firstWithLetters = -1;
    for (int face : order) {
        int count = 0;
        bool letters = true;
        for (char32_t c : chars) {
            if (hasGlyph(face, c))
                ++count;
            else if (u_isalpha(UChar32(c)))
                letters = false;
        }
        if (count == int(chars.size())) return face;
        if (letters && firstWithLetters < 0) firstWithLetters = face;
        if (count > bestCount) best = face, bestCount = count;
    }
    return firstWithLetters >= 0 ? firstWithLetters : best;
}

// The library owns the handle, which stays good until the library is destroyed. A failed open
// gives null and is not cached.
TTF_Font* FontLibrary::font(int face, int pixelSize, bool rtl, const char* script) {
    if (face < 0) return nullptr;
    Face& f = faces_[size_t(face)];
    auto key = std::make_tuple(pixelSize, rtl, std::string(script));
    if (auto it = f.sizes.find(key); it != f.sizes.end()) return it->second.get();
    FontPtr font(TTF_OpenFontIndex(f.file.path.c_str(), pixelSize, f.file.index));
    if (!font) return nullptr;
    TTF_SetFontHinting(font.get(), kHinting);
    TTF_SetFontDirection(font.get(), rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font.get(), script);
    // Taken before the move below, which leaves `font` empty.
    TTF_Font* raw = font.get();
    f.sizes.emplace(key, std::move(font));
    return raw;
}

}  // namespace eng::sdl
