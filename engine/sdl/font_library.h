#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl/font_table.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {
class Log;
}

namespace eng::sdl {

// Opens the files of a font table, once per file, pixel size, direction and script. A named font
// resolves to one face per script group; a missing file is logged once and replaced by a file
// that exists.
class FontLibrary {
public:
    FontLibrary(FontTable table, Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    using Faces = std::array<int, kScriptGroups>;
    // The face for each script group of a named font; -1 when no font file exists at all.
    const Faces& facesOf(const std::string& fontName);
    // The face to draw one character in: the script's face if it has the glyph, else the first
    // face of the font, then of the system font, that has it.
    int faceFor(const std::string& fontName, ScriptGroup group, char32_t c);
    // The one face a text's characters of a script group are drawn in, so its letters and its
    // punctuation look alike: the first of the font's files for the group, then of its other
    // faces and of the system font, that has them all; else the first with every letter, else the
    // one with the most.
    int faceForAll(const std::string& fontName, ScriptGroup group, const std::vector<char32_t>& chars);

    // Direction and script are settings of an SDL_ttf font, so each pair gets its own handle.
    TTF_Font* font(int face, int pixelSize, bool rtl = false, const char* script = "Latn");
    bool hasGlyph(int face, char32_t c);
    int faceCount() const { return static_cast<int>(faces_.size()); }
    const std::string& facePath(int face) const { return faces_[static_cast<size_t>(face)].file.path; }

private:
    struct Face {
        FontFile file;
        FontPtr probe;
        std::map<std::tuple<int, bool, std::string>, FontPtr> sizes;
        std::map<char32_t, bool> glyphs;
    };
    int open(const FontFile& file);
    int resolve(const std::string& fontName, const FontFamily& family, ScriptGroup group);
    int anyExisting();

    FontTable table_;
    Log& log_;
    std::vector<Face> faces_;
    std::map<std::string, int> faceByFile_;
    std::map<std::string, Faces> resolved_;
    std::set<std::string> reported_;
};

}  // namespace eng::sdl
