/*
 * Holds the fixed list of settings boxes with their keys, read defaults and reset values, and
 * makes it the gate for reading and writing them. readBox() and writeBox() look names up in the
 * table before they touch the store, and an unknown name throws std::invalid_argument, so a
 * misspelling cannot pass for a missing value. A read falls back to the default of its key; a
 * write must supply the whole box.
 */
#include "core/box_catalogue.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/typed_state.h"
#include "engine/settings_box.h"

namespace game {
namespace {

// Marks a key without a reset value, as opposed to one whose reset value happens to equal its
// default.
constexpr std::nullopt_t kNotReset = std::nullopt;

// Built on first use, so no other static initialiser can see it empty.
const std::vector<BoxEntry>& table() {
    // Default and reset value are separate columns because they can differ: the status in
    // gameProcess reads as NoneLowercase when nothing is stored, but its reset value is None. Code
    // that compares the status has to expect both words.
    const std::string_view no = yesNo(false);
    // clang-format off
    static const std::vector<BoxEntry> boxes = {
        // box               key         default on read                        reset stores
        {"settings",        {{"music",    switchWord(true),                      kNotReset},
                             {"sound",    switchWord(true),                      kNotReset},
                             {"language", "english",                             kNotReset}}},
        {"gameProcess",     {{"played",   playedWord(false),                     playedWord(false)},
                             {"scene",    "story",                               "story"},
                             {"status",   wordOf(SceneStatus::NoneLowercase),    wordOf(SceneStatus::None)}}},
        {"databaseEntries", {{"inserted", wordOf(FirstRunFlag::Unseeded),      wordOf(FirstRunFlag::Unseeded)}}},
        {"cabinscene",      {{"a",        no,                                    no},
                             {"b",        no,                                    no},
                             {"c",        no,                                    no},
                             {"d",        no,                                    no},
                             {"e",        no,                                    no},
                             {"f",        no,                                    no}}},
        {"dinningtorch",    {{"torch",    no,                                    no}}},
        {"kitchenknife",    {{"knife",    no,                                    no}}},
        {"kitchenbucket",   {{"bucket",   no,                                    no}}},
        {"bathroomkey",     {{"key",      no,                                    no}}},
        {"wallColorScene",  {{"no1",      "0",                                   "0"},
                             {"no2",      "0",                                   "0"},
                             {"no3",      "0",                                   "0"}}},
    };
    // clang-format on
    return boxes;
}

// Throws for an unknown box or key, with the name in the message. The reference points into the
// static table and stays valid until the program ends.
const BoxKey& requireKey(std::string_view box, std::string_view key) {
    const BoxEntry* entry = findBox(box);
    if (!entry) throw std::invalid_argument("no settings box is named \"" + std::string(box) + "\"");
    const BoxKey* found = entry->find(key);
    if (!found)
        throw std::invalid_argument("settings box \"" + std::string(box) + "\" has no key \"" +
                                    std::string(key) + "\"");
    return *found;
}

}  // namespace

// One key with a reset value is enough. It is false for "settings", whose three keys all have
// none, and true for "gameProcess".
bool BoxEntry::touchedByReset() const {
    return std::any_of(keys.begin(), keys.end(), [](const BoxKey& k) { return k.resetValue.has_value(); });
}

const BoxKey* BoxEntry::find(std::string_view key) const {
    for (const auto& k : keys)
        if (k.key == key) return &k;
    return nullptr;
}

const std::vector<BoxEntry>& boxEntries() {
    return table();
}

// Names must match exactly. An unknown one gives null, which the callers here turn into an
// exception.
const BoxEntry* findBox(std::string_view name) {
    for (const auto& entry : table())
        if (entry.name == name) return &entry;
    return nullptr;
}

// Copies the names into strings of their own, so the set does not depend on the table.
std::set<std::string> boxCatalogue() {
    std::set<std::string> names;
    for (const auto& entry : table()) names.emplace(entry.name);
    return names;
}

std::string readBox(const eng::BoxStore& boxes, std::string_view box, std::string_view key) {
    // Looked up before the read, so that a wrong name throws even where a default would otherwise
    // hide it.
    const BoxKey& entry = requireKey(box, key);
    auto value = boxes.read(std::string(box), std::string(key));
    return value ? *value : std::string(entry.defaultOnRead);
}

int readBoxDigit(const eng::BoxStore& boxes, std::string_view box, std::string_view key) {
    std::string text = readBox(boxes, box, key);
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "4x", an empty text and a value too large for long all give
    // 0. What does parse is clamped, so "12" gives 9 and "-3" gives 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return static_cast<int>(std::clamp(value, 0L, 9L));
}

bool writeBox(const eng::BoxStore& boxes, std::string_view box,
              const std::vector<std::pair<std::string_view, std::string>>& values) {
    const BoxEntry* entry = findBox(box);
    if (!entry) throw std::invalid_argument("no settings box is named \"" + std::string(box) + "\"");
    std::set<std::string_view> given;
    for (const auto& [key, value] : values) {
        requireKey(box, key);
        given.insert(key);
    }
    // Every key is known by now, so as many distinct keys as the box has means that none is
    // missing, and as many as there are values means that none is repeated. For the three keys of
    // wallColorScene, no1, no2, no2 fails the first test, and no1, no2, no3, no3 passes it but
    // fails the second.
    if (given.size() != entry->keys.size() || given.size() != values.size())
        throw std::invalid_argument("a writer of settings box \"" + std::string(box) +
                                    "\" must store each of its keys once");
    // Opened only after all checks, so a rejected call stores nothing. The result is that of
    // save(), and the caller has to look at it to notice a failed write.
    auto handle = boxes.open(std::string(box));
    for (const auto& [key, value] : values) handle.store(std::string(key), value);
    return handle.save();
}

}  // namespace game
