/*
 * Turns the settings box into a plain struct and back: one load serves the three reads, words
 * become switches on the way in, and switches become words on the way out.
 */
#include "core/settings_copy.h"

#include "core/box_catalogue.h"
#include "core/typed_state.h"
#include "engine/settings_box.h"

namespace game {
namespace {

constexpr const char* kBox = "settings";

std::string valueOf(const eng::SettingsBox& box, const BoxEntry& entry, std::string_view key) {
    // The key must stand in the catalogue entry: its default is looked up even when the box holds
    // a value.
    return box.retrieve(std::string(key)).value_or(std::string(entry.find(key)->defaultOnRead));
}

}  // namespace

// One load for the three keys.
SettingsCopy SettingsCopy::read(const eng::BoxStore& boxes) {
    const BoxEntry& entry = *findBox(kBox);
    auto box = boxes.open(kBox);
    box.load();
    return {switchFromWord(valueOf(box, entry, "music")), switchFromWord(valueOf(box, entry, "sound")),
            valueOf(box, entry, "language")};
}

bool SettingsCopy::write(const eng::BoxStore& boxes) const {
    return writeBox(boxes, kBox,
                    {{"music", std::string(switchWord(music))},
                     {"sound", std::string(switchWord(sound))},
                     {"language", language}});
}

}  // namespace game
