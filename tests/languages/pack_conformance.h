#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_pack.h"
#include "languages/language_registry.h"

namespace game::testing {

// A keyed operation of a pack, or the lookup of one room's lines, called as answer(pack, key).
using KeyedAnswer = std::function<LanguagePack::Answer(const LanguagePack&, const std::string&)>;
// The answer from the lines of one room's list.
KeyedAnswer roomList(std::string list);

// A keyed list of the pack data (none when the pack lacks it) and the operation that answers from it.
struct KeyedList {
    std::string operation;
    std::function<const PackEntries*(const PackData&)> entries;
    KeyedAnswer answer;
};

// A random list, the operation that draws from it, and the size every pack must give it.
struct RandomList {
    std::string_view operation;
    std::vector<std::string> PackData::*texts;
    std::string (LanguagePack::*draw)(eng::Random&) const;
    std::size_t size;
};

// Every keyed list but the main-menu captions, in the order of the operations, each room's list
// (as the English pack has them) where the room lines stand.
const std::vector<KeyedList>& keyedLists();
const std::array<RandomList, 4>& randomLists();

// What is wrong with a pack compared with the English one: the same keys in the same order, the
// same list sizes, no empty text (English leaves its item names and puzzle caption empty), the
// four menu captions in a translation, and no control, zero-width or edge blank in any text.
// Empty when the pack conforms.
std::vector<std::string> packFaults(const LanguagePack& pack, const LanguagePack& english);

// The faults of the pack registered for the id, and the fault of having none of its own.
std::vector<std::string> languageFaults(LanguageRegistry& registry, std::string_view id);

}  // namespace game::testing
