/*
 * Holds the Russian pack to the shared conformance rules and then to a few exact texts, the part
 * the rules cannot settle because they do not compare a translation's wording with an expected
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/language_registry.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

TEST(RussianPack, Conforms) {
    LanguageRegistry registry;
    EXPECT_EQ(testing::languageFaults(registry, "russian"), std::vector<std::string>{});
}

// Pairs a LanguagePack member function with a key and the text it must return, so getButtons and
// successMessages share one table.
struct FixedText {
    KeyedOperation operation;
    const char* key;
    const char* text;
};

// The menu captions and the progress text are set wordings, not free translations.
const std::vector<FixedText> kFixedTexts = {
    {&LanguagePack::getButtons, "Start", "Начало"},
    {&LanguagePack::getButtons, "Continue", "Продолжать"},
    {&LanguagePack::getButtons, "Help", "Помогите"},
    {&LanguagePack::getButtons, "Options", "Опции"},
    {&LanguagePack::successMessages, "Word Solved 3", "Головоломка решена 3 из 5"},
};

TEST(RussianPack, GivesTheSetCaptionsAndProgressText) {
    LanguageRegistry registry;
    const LanguagePack& pack = registry.pack("russian");
    for (const FixedText& fixed : kFixedTexts) {
        EXPECT_EQ((pack.*fixed.operation)(fixed.key), LanguagePack::Answer(fixed.text)) << fixed.key;
    }
    EXPECT_EQ(pack.getOneWord(), "Угадайте слово");
}

}  // namespace
}  // namespace game
