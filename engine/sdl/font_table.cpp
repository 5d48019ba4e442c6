#include "engine/sdl/font_table.h"

namespace eng::sdl {

namespace {

const std::string kTrueType = "/usr/share/fonts/truetype/";

FontFile dejavu(const char* file) {
    return {kTrueType + "dejavu/" + file};
}
FontFile noto(const char* file) {
    return {kTrueType + "noto/" + file};
}
FontFile tlwg(const char* file) {
    return {kTrueType + "tlwg/" + file};
}

const std::vector<FontFile>& cjk() {
    static const std::vector<FontFile> files = {{kTrueType + "wqy/wqy-microhei.ttc", 0},
                                                {kTrueType + "droid/DroidSansFallbackFull.ttf", 0}};
    return files;
}

FontFamily faces(std::vector<FontFile> latin, std::vector<FontFile> arabic, std::vector<FontFile> thai) {
    FontFamily f;
    f.candidates[int(ScriptGroup::Latin)] = std::move(latin);
    f.candidates[int(ScriptGroup::Arabic)] = std::move(arabic);
    f.candidates[int(ScriptGroup::Thai)] = std::move(thai);
    f.candidates[int(ScriptGroup::Cjk)] = cjk();
    return f;
}

}  // namespace

// Each script's first face has the digits and the common punctuation as well as the letters, so
// the texts of one font look alike whether or not they hold a full stop.
FontTable FontTable::standard() {
    FontTable table;
    table.set(kSystem, faces({dejavu("DejaVuSans.ttf")},
                             {noto("NotoSansArabic-Regular.ttf"), noto("NotoNaskhArabic-Regular.ttf")},
                             {tlwg("Loma.ttf"), noto("NotoSansThai-Regular.ttf"), tlwg("Garuda.ttf")}));
    table.set("system-bold", faces({dejavu("DejaVuSans-Bold.ttf"), dejavu("DejaVuSans.ttf")},
                                   {noto("NotoSansArabic-Bold.ttf"), noto("NotoSansArabic-Regular.ttf")},
                                   {tlwg("Loma-Bold.ttf"), noto("NotoSansThai-Bold.ttf")}));
    // The game's display face: a plain book serif.
    table.set("BIMINR", faces({dejavu("DejaVuSerif.ttf")},
                              {noto("NotoNaskhArabic-Regular.ttf"), noto("NotoSansArabic-Regular.ttf")},
                              {tlwg("Norasi.ttf"), noto("NotoSerifThai-Regular.ttf"),
                               noto("NotoSansThai-Regular.ttf")}));
    // The story's hand: a narrow script face, so the whole story fits its page at the given sizes;
    // a text with letters it lacks (Cyrillic) is drawn wholly in the condensed slanted serif. Thai
    // is in the slanted book serif, whose tone marks stand over the upper vowels once shaped.
    table.set("AriaScriptSSK",
              faces({{"/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf"},
                     dejavu("DejaVuSerifCondensed-Italic.ttf"),
                     dejavu("DejaVuSerif-Italic.ttf")},
                    {noto("NotoNaskhArabic-Regular.ttf"), noto("NotoSansArabic-Regular.ttf")},
                    {tlwg("Norasi-Italic.ttf"), noto("NotoSerifThai-Regular.ttf")}));
    return table;
}

const FontFamily& FontTable::family(const std::string& name) const {
    if (auto it = families_.find(name); it != families_.end()) return it->second;
    if (auto it = families_.find(kSystem); it != families_.end()) return it->second;
    static const FontFamily none;
    return none;
}

}  // namespace eng::sdl
