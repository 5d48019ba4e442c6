#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

TEST(ItalianPack, Conforms) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "italy"), std::vector<std::string>{});
}

// The menu captions, the word-puzzle caption and the progress text are fixed wordings that the
// menu and the puzzle screen lay out, so they must come back exactly.
TEST(ItalianPack, GivesTheFixedCaptionsExactly) {
    LanguageRegistry registry;
    const LanguagePack& pack = registry.pack("italy");
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"Start", "Inizio"}, {"Continue", "Continua"}, {"Help", "Aiuto"}, {"Options", "Opzioni"}};
    for (const auto& [key, caption] : buttons) {
        EXPECT_EQ(pack.getButtons(key), std::optional<std::string>(caption)) << key;
    }
    EXPECT_EQ(pack.getButtons("Back"), std::nullopt);
    EXPECT_EQ(pack.getOneWord(), "Indovina una parola");
    EXPECT_EQ(pack.successMessages("Word Solved 3"), std::optional<std::string>("Puzzle risolto3 di 5"));
}

}  // namespace
}  // namespace game
