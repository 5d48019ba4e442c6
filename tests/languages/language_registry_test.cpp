#include "languages/language_registry.h"

#include <gtest/gtest.h>

#include "languages/language_record.h"

namespace game {
namespace {

const std::vector<std::string> kChooserOrder = {"english", "arabic",    "denmark",  "spanish", "french",
                                                "dutch",   "norwegian", "german",   "russian", "swedish",
                                                "chinese", "thai",      "japanese", "italy"};

TEST(LanguageRegistry, ListsTheFourteenIdsInTheChoosersOrder) {
    EXPECT_EQ(languageIds(), kChooserOrder);
    for (const std::string& id : kChooserOrder) EXPECT_TRUE(isKnownLanguage(id)) << id;
}

TEST(LanguageRegistry, KnowsNoOtherId) {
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
