#include <gtest/gtest.h>

#include "languages/language_registry.h"
#include "tests/languages/language_list.h"
#include "tests/languages/pack_conformance.h"

// Every language of languages/languages.tsv has texts of its own, and each answers every operation of
// the English pack with the same keys, lists of the same sizes and no stray characters.
TEST(AllPacksTest, EveryLanguageHasItsOwnConformingPack) {
    game::LanguageRegistry registry;
    for (const auto& id : game::languageIds()) {
        EXPECT_TRUE(game::hasOwnPack(id)) << id;
        EXPECT_EQ(game::testing::languageFaults(registry, id), std::vector<std::string>{}) << id;
    }
    EXPECT_EQ(game::languageIds(), game::testing::languageIdsOfTheDataFile());
}
