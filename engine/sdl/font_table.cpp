#include "engine/sdl/font_table.h"

#include "engine/sdl/font_finder.h"

namespace eng::sdl {

namespace {

using Faces = std::vector<FaceName>;

// The files of the faces, found by one finder.
class Families {
public:
    FontFamily faces(const Faces& latin, const Faces& arabic, const Faces& thai) const {
        FontFamily f;
        f.candidates[int(ScriptGroup::Latin)] = files(latin);
        f.candidates[int(ScriptGroup::Arabic)] = files(arabic);
        f.candidates[int(ScriptGroup::Thai)] = files(thai);
        f.candidates[int(ScriptGroup::Cjk)] = files({{"WenQuanYi Micro Hei", "Regular"}});
        return f;
    }

private:
    std::vector<FontFile> files(const Faces& names) const {
        std::vector<FontFile> found;
        for (const FaceName& name : names) found.push_back(finder_.require(name));
        return found;
    }

    FaceFinder finder_;
};

}  // namespace

// Each script's first face has the digits and the common punctuation as well as the letters, so
// the texts of one font look alike whether or not they hold a full stop.
FontTable FontTable::standard() {
    FontTable table;
    Families families;
    table.set(kSystem,
              families.faces({{"DejaVu Sans", "Book"}},
                             {{"Noto Sans Arabic", "Regular"}, {"Noto Naskh Arabic", "Regular"}},
                             {{"Loma", "Regular"}, {"Noto Sans Thai", "Regular"}, {"Garuda", "Regular"}}));
    table.set("system-bold", families.faces({{"DejaVu Sans", "Bold"}, {"DejaVu Sans", "Book"}},
                                            {{"Noto Sans Arabic", "Bold"}, {"Noto Sans Arabic", "Regular"}},
                                            {{"Loma", "Bold"}, {"Noto Sans Thai", "Bold"}}));
    // The game's display face: a plain book serif.
    table.set(
        "BIMINR",
        families.faces(
            {{"DejaVu Serif", "Book"}}, {{"Noto Naskh Arabic", "Regular"}, {"Noto Sans Arabic", "Regular"}},
            {{"Norasi", "Regular"}, {"Noto Serif Thai", "Regular"}, {"Noto Sans Thai", "Regular"}}));
    // The story's hand: a narrow script face, so the whole story fits its page at the given sizes;
    // a text with letters it lacks (Cyrillic) is drawn wholly in the condensed slanted serif. Thai
    // is in the slanted book serif, whose tone marks stand over the upper vowels once shaped.
    table.set("AriaScriptSSK",
              families.faces({{"Dancing Script", "Regular"},
                              {"DejaVu Serif Condensed", "Condensed Italic"},
                              {"DejaVu Serif", "Italic"}},
                             {{"Noto Naskh Arabic", "Regular"}, {"Noto Sans Arabic", "Regular"}},
                             {{"Norasi", "Italic"}, {"Noto Serif Thai", "Regular"}}));
    return table;
}

const FontFamily& FontTable::family(const std::string& name) const {
    if (auto it = families_.find(name); it != families_.end()) return it->second;
    if (auto it = families_.find(kSystem); it != families_.end()) return it->second;
    static const FontFamily none;
    return none;
}

}  // namespace eng::sdl
