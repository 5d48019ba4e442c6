#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_pack.h"

namespace game {

inline constexpr std::string_view kDefaultLanguage = "english";

// The ids of the language records (languages/languages.tsv), in the order of the language chooser.
std::vector<std::string> languageIds();
bool isKnownLanguage(std::string_view id);
// Whether the id has texts of its own; every record has, as the build checks.
bool hasOwnPack(std::string_view id);

// Hands out the pack of each language, building it on first request and keeping it, so asking
// for the same id again gives the same pack. Ids are looked up in the fixed table of records: an
// unknown id gets the English pack.
class LanguageRegistry {
public:
    LanguageRegistry();
    ~LanguageRegistry();
    LanguageRegistry(const LanguageRegistry&) = delete;
    LanguageRegistry& operator=(const LanguageRegistry&) = delete;

    const LanguagePack& pack(std::string_view id);

private:
    const LanguagePack& built(std::size_t place);

    std::vector<std::unique_ptr<LanguagePack>> packs_;
};

}  // namespace game
