/*
 * Checks the Dutch pack for conformance and for the exact wording of its captions and progress
 * text.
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

TEST(DutchPack, ConformsAndGivesTheMenuAndPuzzleCaptions) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "dutch"), std::vector<std::string>{});
    const LanguagePack& pack = registry.pack("dutch");

    const std::vector<CaptionCase> buttons = {
        {"Start", "Beginnen"}, {"Continue", "Voortzetten"}, {"Help", "Helpen"}, {"Options", "Opties"}};
    // A key without an answer equals no caption, so it fails here with its name.
    for (const CaptionCase& c : buttons) EXPECT_EQ(pack.getButtons(c.key), c.caption) << c.key;
    EXPECT_EQ(pack.getOneWord(), "Raad een woord");
    // The 3 is taken from the key; "Van 5" is fixed.
    EXPECT_EQ(pack.successMessages("Word Solved 3"), "Puzzel opgelost 3 Van 5");
}

}  // namespace
}  // namespace game
