#pragma once
#include <string>

namespace eng {
class BoxStore;
}

namespace game {

// The box "settings" as one copy: the music and sound switches and the language id. It is read
// whole, with the catalogue's defaults for absent keys, and written back whole. A copy never read
// has both switches off.
struct SettingsCopy {
    bool music = false, sound = false;
    std::string language;

    static SettingsCopy read(const eng::BoxStore& boxes);
    bool write(const eng::BoxStore& boxes) const;
};

}  // namespace game
