/*
 * Checks the Thai pack for conformance in one test and for exact texts in another, each with a
 * registry of its own so that neither leans on the other's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

TEST(ThaiPack, Conforms) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "thai"), std::vector<std::string>{});
}

struct FixedText {
    KeyedOperation operation;
    const char* key;
    const char* text;
};

// The menu captions and the progress text are set wordings, not free translations.
const std::vector<FixedText> kFixedTexts = {
    {&LanguagePack::getButtons, "Start", "เริ่มต้น"},
    {&LanguagePack::getButtons, "Continue", "ประวัติย่อ"},
    {&LanguagePack::getButtons, "Help", "ช่วยด้วย"},
    {&LanguagePack::getButtons, "Options", "ตัวเลือก"},
    {&LanguagePack::successMessages, "Word Solved 3", "แก้ไขปริศนาแล้ว 3 ของ 5"},
};

TEST(ThaiPack, GivesTheSetCaptionsAndProgressText) {
    LanguageRegistry registry;
    const LanguagePack& pack = registry.pack("thai");
    for (const FixedText& fixed : kFixedTexts) {
        // Streaming the key names the failing row, since the loop reports each row from the same
        // source line; Answer wraps the text so that a missing answer counts as a mismatch.
        EXPECT_EQ((pack.*fixed.operation)(fixed.key), LanguagePack::Answer(fixed.text)) << fixed.key;
    }
    EXPECT_EQ(pack.getOneWord(), "เดาคำ");
}

}  // namespace
}  // namespace game
