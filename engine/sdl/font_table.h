#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

namespace eng::sdl {

// The writing systems that need a font of their own. Latin also covers Cyrillic, Greek and the
// punctuation and digits every language shares.
enum class ScriptGroup { Latin, Arabic, Thai, Cjk };
inline constexpr int kScriptGroups = 4;

struct FontFile {
    std::string path;
    int index = 0;  // the face within a collection file (.ttc)
};

// The files that stand in for one named font: per script group, candidates best first.
struct FontFamily {
    std::array<std::vector<FontFile>, kScriptGroups> candidates;
};

// Maps the game's font names to font files. This is the one place that knows which faces they are.
class FontTable {
public:
    // The game's fonts, their faces found by family and style through fontconfig: DejaVu, Dancing
    // Script, Noto Arabic and Thai, TLWG Thai and WenQuanYi Micro Hei. A face that is not installed
    // throws MissingFontFace, which stops the game at start with one line naming it.
    static FontTable standard();

    void set(const std::string& name, FontFamily family) { families_[name] = std::move(family); }
    // An unknown name gets the system font.
    const FontFamily& family(const std::string& name) const;
    const std::map<std::string, FontFamily>& families() const { return families_; }

    static constexpr const char* kSystem = "system";

private:
    std::map<std::string, FontFamily> families_;
};

}  // namespace eng::sdl
