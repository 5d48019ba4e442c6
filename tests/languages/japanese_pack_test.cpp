/*
 * Checks the Japanese pack in two steps: the shared conformance check for its structure, then a
 * table of keys and expected texts for wordings that check leaves open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

TEST(JapanesePack, Conforms) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "japanese"), std::vector<std::string>{});
}

struct FixedText {
    KeyedOperation operation;
    const char* key;
    const char* text;
};

// The menu captions and the progress text are set wordings, not free translations.
const std::vector<FixedText> kFixedTexts = {
    {&LanguagePack::getButtons, "Start", "開始"},
    {&LanguagePack::getButtons, "Continue", "持続する"},
    {&LanguagePack::getButtons, "Help", "助けて"},
    {&LanguagePack::getButtons, "Options", "オプション"},
    {&LanguagePack::successMessages, "Word Solved 3", "パズルが完了しました 3 の 5"},
};

TEST(JapanesePack, GivesTheSetCaptionsAndProgressText) {
    LanguageRegistry registry;
    const LanguagePack& pack = registry.pack("japanese");
    for (const FixedText& fixed : kFixedTexts) {
        // The stored member pointer picks the operation to call on the pack, so one loop covers
        // getButtons and successMessages; a key with no answer differs from the wrapped text and
        // fails under its name.
        EXPECT_EQ((pack.*fixed.operation)(fixed.key), LanguagePack::Answer(fixed.text)) << fixed.key;
    }
    EXPECT_EQ(pack.getOneWord(), "単語を推測する");
}

}  // namespace
}  // namespace game
