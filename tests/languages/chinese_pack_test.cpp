/*
 * Checks the Chinese pack against the shared conformance rules, then against exact captions and
 * the progress text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

TEST(ChinesePack, Conforms) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "chinese"), std::vector<std::string>{});
}

struct FixedText {
    // Names the LanguagePack member to call, which lets rows for different operations share one
    // table.
    KeyedOperation operation;
    const char* key;
    const char* text;
};

// The menu captions and the progress text are set wordings, not free translations.
const std::vector<FixedText> kFixedTexts = {
    {&LanguagePack::getButtons, "Start", "开始"},
    {&LanguagePack::getButtons, "Continue", "继续"},
    {&LanguagePack::getButtons, "Help", "帮帮我"},
    {&LanguagePack::getButtons, "Options", "选项"},
    {&LanguagePack::successMessages, "Word Solved 3", "拼圖解決了 3 的 5"},
};

TEST(ChinesePack, GivesTheSetCaptionsAndProgressText) {
    LanguageRegistry registry;
    const LanguagePack& pack = registry.pack("chinese");
    for (const FixedText& fixed : kFixedTexts) {
        // The match is exact, so a changed blank or character variant fails. The key is printed
        // because the loop would otherwise not tell which row failed.
        EXPECT_EQ((pack.*fixed.operation)(fixed.key), LanguagePack::Answer(fixed.text)) << fixed.key;
    }
    EXPECT_EQ(pack.getOneWord(), "猜一个字");
}

}  // namespace
}  // namespace game
