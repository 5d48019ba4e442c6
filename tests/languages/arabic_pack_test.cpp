/*
 * Holds the Arabic pack to the shared conformance rules and to a few exact wordings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

TEST(ArabicPack, Conforms) {
    LanguageRegistry registry;
    // Comparing with an empty list makes a failure print the faults themselves.
    EXPECT_EQ(testing::languageFaults(registry, "arabic"), std::vector<std::string>{});
}

struct FixedText {
    // A pointer to a member function, so one loop can ask for captions and progress text alike.
    KeyedOperation operation;
    const char* key;
    const char* text;
};

// The menu captions and the progress text are set wordings, not free translations.
const std::vector<FixedText> kFixedTexts = {
    {&LanguagePack::getButtons, "Start", "بداية"},
    {&LanguagePack::getButtons, "Continue", "استمر"},
    {&LanguagePack::getButtons, "Help", "مساعدة"},
    {&LanguagePack::getButtons, "Options", "خيارات"},
    {&LanguagePack::successMessages, "Word Solved 3", "لغز حلها3 من 5"},  // no blank before the number
};

TEST(ArabicPack, GivesTheSetCaptionsAndProgressText) {
    LanguageRegistry registry;
    const LanguagePack& pack = registry.pack("arabic");
    for (const FixedText& fixed : kFixedTexts) {
        // The progress text is built from its key: the 3 comes from "Word Solved 3", while the 5
        // is fixed wording.
        EXPECT_EQ((pack.*fixed.operation)(fixed.key), LanguagePack::Answer(fixed.text)) << fixed.key;
    }
    EXPECT_EQ(pack.getOneWord(), "تخمين كلمة");
}

}  // namespace
}  // namespace game
