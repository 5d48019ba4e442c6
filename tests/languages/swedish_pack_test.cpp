#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

TEST(SwedishPack, Conforms) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "swedish"), std::vector<std::string>{});
}

// The menu captions, the word-puzzle caption and the progress text are fixed wordings that the
// menu and the puzzle screen lay out, so they must come back exactly.
TEST(SwedishPack, GivesTheFixedCaptionsExactly) {
    LanguageRegistry registry;
    const LanguagePack& pack = registry.pack("swedish");
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"Start", "Börja"}, {"Continue", "Fortsätta"}, {"Help", "Hjälpa"}, {"Options", "Alternativ"}};
    for (const auto& [key, caption] : buttons) {
        EXPECT_EQ(pack.getButtons(key), std::optional<std::string>(caption)) << key;
    }
    EXPECT_EQ(pack.getButtons("Back"), std::nullopt);
    EXPECT_EQ(pack.getOneWord(), "Gissa ett ord");
    EXPECT_EQ(pack.successMessages("Word Solved 3"), std::optional<std::string>("Pussel Lös 3 Of 5"));
}

}  // namespace
}  // namespace game
