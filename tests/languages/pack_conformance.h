#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_pack.h"
#include "languages/language_registry.h"

namespace game::testing {

// A keyed list of the pack data and the operation that answers from it.
struct KeyedList {
    std::string_view operation;
    PackEntries PackData::*entries;
    KeyedOperation answer;
};

// A random list, the operation that draws from it, and the size every pack must give it.
struct RandomList {
    std::string_view operation;
    std::vector<std::string> PackData::*texts;
    std::string (LanguagePack::*draw)(eng::Random&) const;
    std::size_t size;
};

// Every keyed list but the main-menu captions, in the order of the operations.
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
