/*
 * Runs the conformance check on the Spanish pack, then compares its menu captions, word-puzzle
 * caption and one progress text with exact wordings, which the check does not know.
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

TEST(SpanishPack, ConformsAndGivesTheMenuAndPuzzleCaptions) {
    LanguageRegistry registry;
    // EXPECT rather than ASSERT, so the caption comparisons below still run when the check reports
    // faults.
    EXPECT_EQ(testing::languageFaults(registry, "spanish"), std::vector<std::string>{});
    const LanguagePack& pack = registry.pack("spanish");

    const std::vector<CaptionCase> buttons = {
        {"Start", "Comienzo"}, {"Continue", "Continuar"}, {"Help", "Ayuda"}, {"Options", "Opciones"}};
    for (const CaptionCase& c : buttons) EXPECT_EQ(pack.getButtons(c.key), c.caption) << c.key;
    EXPECT_EQ(pack.getOneWord(), "Adivina una palabra");
    EXPECT_EQ(pack.successMessages("Word Solved 3"), "Puzzle resuelto 3 de 5");
}

}  // namespace
}  // namespace game
