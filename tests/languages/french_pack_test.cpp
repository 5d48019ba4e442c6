/*
 * Puts the French pack through the shared conformance check, then pins wordings that check does
 * not compare, since it looks at keys, sizes and well-formedness rather than at what a text says.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

struct CaptionCase {
    const char* key;
    const char* caption;
};

TEST(FrenchPack, ConformsAndGivesTheMenuAndPuzzleCaptions) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "french"), std::vector<std::string>{});
    const LanguagePack& pack = registry.pack("french");

    const std::vector<CaptionCase> buttons = {
        {"Start", "Début"}, {"Continue", "Continuer"}, {"Help", "Aidez-moi"}, {"Options", "Réglage"}};
    for (const CaptionCase& c : buttons) EXPECT_EQ(pack.getButtons(c.key), c.caption) << c.key;
    EXPECT_EQ(pack.getOneWord(), "Devinez un mot");
    EXPECT_EQ(pack.successMessages("Word Solved 3"), "Puzzle Résolu 3 De 5");
    // The first and fourth wrong-guess lines are one text, so it comes up half of the time.
    const std::vector<std::string>& wrongGuess = pack.data().errorMessagesForOneWord;
    // The assertion ends the test on a wrong size, so the reads of places 0 and 3 below stay
    // inside the vector.
    ASSERT_EQ(wrongGuess.size(), 4u);
    EXPECT_EQ(wrongGuess[0], wrongGuess[3]);
}

}  // namespace
}  // namespace game
