/*
 * Turns a language id into its place in the table of records, and that place into a record or a
 * pack of texts. The free functions only read the table, while the registry keeps one slot for
 * each record and fills it when the pack is first asked for. Both rely on the table keeping its
 * size and order while a registry lives, because a slot and its record are matched by place alone.
 * An id that is not found leads to the first record, so callers get a usable language in place of
 * an error.
 */
#include "languages/language_registry.h"

#include <optional>

#include "languages/language_record.h"

namespace game {
namespace {

// The fallback for unknown ids, both for records and for packs. The table must therefore hold at
// least one record, and the first one must have a texts function, because built calls it without a
// test.
constexpr std::size_t kReferencePlace = 0;

// Searches from the front and compares ids exactly, so "Norwegian" does not find "norwegian". The
// place is returned, not the record, because the registry needs it to index its slots too.
std::optional<std::size_t> placeOf(std::string_view id) {
    const std::span<const LanguageRecord> records = languageRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].id == id) return i;
    }
    // Leaves the choice of a fallback to the caller: languageRecord and pack turn this into the
    // reference language, while isKnownLanguage and hasOwnPack report it as false.
    return std::nullopt;
}

}  // namespace

const LanguageRecord& languageRecord(std::string_view id) {
    // The span is a temporary, but it only refers to the records and does not own them, so the
    // returned reference does not depend on it.
    return languageRecords()[placeOf(id).value_or(kReferencePlace)];
}

// Builds a new list on each call, in table order and with ids that the caller owns.
std::vector<std::string> languageIds() {
    std::vector<std::string> ids;
    // The record holds its id as a string_view, which does not convert to std::string implicitly;
    // emplace_back constructs the string in place.
    for (const LanguageRecord& record : languageRecords()) ids.emplace_back(record.id);
    return ids;
}

// Lets a caller tell a real match from the fallback, which languageRecord does not reveal.
bool isKnownLanguage(std::string_view id) {
    return placeOf(id).has_value();
}

// True exactly when pack would use the id's own record and not fall back to the reference
// language.
bool hasOwnPack(std::string_view id) {
    const std::optional<std::size_t> place = placeOf(id);
    // The place is tested first because an empty optional must not be dereferenced.
    return place && languageRecords()[*place].texts != nullptr;
}

// Makes one empty slot for each record and builds no pack yet. The vector keeps this size, so any
// place found in the table is also a valid index here.
LanguageRegistry::LanguageRegistry() : packs_(languageRecords().size()) {}
LanguageRegistry::~LanguageRegistry() = default;

// The reference stays valid as long as the registry lives, since a filled slot is never replaced
// or emptied. An unknown id and the reference id share the same pack.
const LanguagePack& LanguageRegistry::pack(std::string_view id) {
    const std::optional<std::size_t> place = placeOf(id);
    // A record without a texts function is treated like an unknown id, so built is never asked to
    // call a null pointer for it.
    if (!place || languageRecords()[*place].texts == nullptr) return built(kReferencePlace);
    return built(*place);
}

// Expects a place that lies within the table and whose record has a texts function; pack checks
// both before it passes on a place of its own.
const LanguagePack& LanguageRegistry::built(std::size_t place) {
    // Only an empty slot calls the texts function, so the large set of strings is put together
    // once for each language in use. The data it returns is moved into the new pack.
    if (!packs_[place]) packs_[place] = std::make_unique<LanguagePack>(languageRecords()[place].texts());
    // The slot holds a pointer, so the pack has an address of its own that does not change when
    // other slots are filled.
    return *packs_[place];
}

}  // namespace game
