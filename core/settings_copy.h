#pragma once
#include <string>

namespace eng {
class BoxStore;
}

namespace game {

// The box "settings" as one copy: music and sound ("yes" or "no") and the language id. It is read
// whole, with the catalogue's defaults for absent keys, and written back whole.
struct SettingsCopy {
    std::string music, sound, language;

    static SettingsCopy read(const eng::BoxStore& boxes);
    bool write(const eng::BoxStore& boxes) const;
};

}  // namespace game
