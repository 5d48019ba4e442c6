/*
 * Pins how language ids lead to records and packs: the listed ids match the data file, lookup is
 * exact, and an unknown id falls back to English. The pack tests compare addresses rather than
 * contents, so they also show that a fallback is the English object itself and that a pack stays
 * in place inside its registry.
 */
#include "languages/language_registry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "languages/language_record.h"
#include "tests/languages/language_list.h"

namespace game {
namespace {

const std::vector<std::string>& kChooserOrder = testing::gameLanguageIds();

// The ids of the data file in its order, among them the fourteen of the game in theirs.
TEST(LanguageRegistry, ListsTheIdsOfTheDataFileInTheChoosersOrder) {
    const std::vector<std::string> ids = languageIds();
    EXPECT_EQ(ids, testing::languageIdsOfTheDataFile());
    auto at = ids.begin();
    for (const std::string& id : kChooserOrder) {
        EXPECT_TRUE(isKnownLanguage(id)) << id;
        // The search resumes at the previous match, so an id standing earlier in the list than its
        // forerunner is not found; after one miss the iterator stays at the end and the later ids
        // fail too.
        at = std::find(at, ids.end(), id);
        EXPECT_NE(at, ids.end()) << id << " missing or out of the game's order";
    }
}

TEST(LanguageRegistry, KnowsNoOtherId) {
    // Near misses in case, a trailing blank, a path or a shortened form must be refused, not
    // normalised.
    for (const char* id : {"", "English", "english ", "languages.english", "../english", "en", "klingon"}) {
        EXPECT_FALSE(isKnownLanguage(id)) << '"' << id << '"';
    }
}

TEST(LanguageRegistry, GivesEachIdItsOwnPackOrElseEnglish) {
    LanguageRegistry registry;
    const LanguagePack& english = registry.pack("english");
    EXPECT_EQ(english.id(), "english");
    EXPECT_TRUE(hasOwnPack("english"));
    for (const std::string& id : kChooserOrder) {
        const LanguagePack& pack = registry.pack(id);
        if (hasOwnPack(id)) {
            EXPECT_EQ(pack.id(), id);
        } else {
            EXPECT_EQ(&pack, &english) << id;
        }
    }
    EXPECT_EQ(&registry.pack("klingon"), &english);
    EXPECT_EQ(&registry.pack(""), &english);
    EXPECT_FALSE(hasOwnPack("klingon"));
}

TEST(LanguageRegistry, GivesAnUnknownIdTheEnglishRecord) {
    EXPECT_EQ(languageRecord("arabic").id, "arabic");
    EXPECT_TRUE(languageRecord("arabic").rightToLeft());
    for (const char* id : {"", "klingon", "Arabic"}) {
        EXPECT_EQ(languageRecord(id).id, "english") << '"' << id << '"';
        EXPECT_FALSE(languageRecord(id).rightToLeft());
    }
}

TEST(LanguageRegistry, BuildsAPackOnceAndKeepsIt) {
    LanguageRegistry registry;
    for (const std::string& id : kChooserOrder) EXPECT_EQ(&registry.pack(id), &registry.pack(id)) << id;
}

}  // namespace
}  // namespace game
