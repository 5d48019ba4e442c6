#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class BoxStore;
}

namespace game {

// One key of a settings box: what a reader assumes when the key is absent, and what the reset of all
// saved progress stores (nothing for keys the reset leaves alone).
struct BoxKey {
    std::string_view key;
    std::string_view defaultOnRead;
    std::optional<std::string_view> resetValue;
};

// A settings box and all of its keys. Every writer stores every key, because a box is saved without
// being loaded first and a key left out would be lost.
struct BoxEntry {
    std::string_view name;
    std::vector<BoxKey> keys;

    bool touchedByReset() const;
    const BoxKey* find(std::string_view key) const;
};

// Every box of the game, "settings" first and then the others in the order the reset writes them.
const std::vector<BoxEntry>& boxEntries();
const BoxEntry* findBox(std::string_view name);

// The box names, as the engine's box store wants them.
std::set<std::string> boxCatalogue();

// The stored value of a key, or its default when the box or key is absent (or the box is damaged).
// Throws std::invalid_argument for a box or key outside the catalogue: that is a bug, not bad data.
std::string readBox(const eng::BoxStore& boxes, std::string_view box, std::string_view key);

// A key that holds one digit ("wallColorScene"): anything that is not a number reads as 0, and the
// value is clamped to 0..9.
int readBoxDigit(const eng::BoxStore& boxes, std::string_view box, std::string_view key);

// Opens the box without loading it, stores the given keys and saves it. The keys must be exactly the
// box's keys (in any order), otherwise std::invalid_argument is thrown and nothing is written.
bool writeBox(const eng::BoxStore& boxes, std::string_view box,
              const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace game
