#include "languages/language_registry.h"

#include <array>
#include <optional>

#include "languages/pack_sources.h"

namespace game {
namespace {

struct RegisteredLanguage {
    std::string_view id;
    PackData (*texts)();  // nullptr: no texts of its own yet
};

// To add a language's texts, name its function from pack_sources.h on its line.
constexpr std::array<RegisteredLanguage, 14> kLanguages = {{
    {"english", &englishPackData},
    {"arabic", &arabicPackData},
    {"denmark", &denmarkPackData},
    {"spanish", &spanishPackData},
    {"french", &frenchPackData},
    {"dutch", &dutchPackData},
    {"norwegian", &norwegianPackData},
    {"german", &germanPackData},
    {"russian", &russianPackData},
    {"swedish", &swedishPackData},
    {"chinese", &chinesePackData},
    {"thai", &thaiPackData},
    {"japanese", &japanesePackData},
    {"italy", &italyPackData},
}};

constexpr std::size_t kEnglishPlace = 0;

std::optional<std::size_t> placeOf(std::string_view id) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].id == id) return i;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> languageIds() {
    std::vector<std::string> ids;
    for (const RegisteredLanguage& language : kLanguages) ids.emplace_back(language.id);
    return ids;
}

bool isKnownLanguage(std::string_view id) {
    return placeOf(id).has_value();
}

bool hasOwnPack(std::string_view id) {
    const std::optional<std::size_t> place = placeOf(id);
    return place && kLanguages[*place].texts != nullptr;
}

LanguageRegistry::LanguageRegistry() : packs_(kLanguages.size()) {}
LanguageRegistry::~LanguageRegistry() = default;

const LanguagePack& LanguageRegistry::pack(std::string_view id) {
    const std::optional<std::size_t> place = placeOf(id);
    if (!place || kLanguages[*place].texts == nullptr) return built(kEnglishPlace);
    return built(*place);
}

const LanguagePack& LanguageRegistry::built(std::size_t place) {
    if (!packs_[place]) packs_[place] = std::make_unique<LanguagePack>(kLanguages[place].texts());
    return *packs_[place];
}

}  // namespace game
