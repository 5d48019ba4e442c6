/*
 * Tests the checker itself: a well-made pack must yield no faults, and each of a table of small
 * spoilings must yield at least one. wellMadeTranslation starts from the English texts and changes
 * them just enough to count as a translation, and the spoiled packs are built from it. Two further
 * tests cover English, which follows its own rule on captions.
 */
#include "tests/languages/pack_conformance.h"

#include <gtest/gtest.h>

#include <functional>

#include "languages/language_record.h"

namespace game::testing {
namespace {

// The English texts dressed up as a complete translation: nothing empty, four captions.
PackData wellMadeTranslation() {
    PackData data = languageRecord(kDefaultLanguage).texts();
    // Any id but "english" switches packFaults to the rules for translations, under which empty
    // item names, an empty caption and missing buttons are faults; the lines below fill those in.
    data.id = "testland";
    data.oneWord = "Guess A Word";
    for (PackEntry& entry : data.objectNames) entry.text = "The " + entry.keys.front();
    data.buttons = {{"Start", "Go"}, {"Continue", "On"}, {"Help", "Aid"}, {"Options", "Set"}};
    return data;
}

// The baseline for the table below: if this pack had a fault already, each spoiled case would pass
// whatever the spoiling did.
TEST(PackConformance, PassesAWellMadeTranslation) {
    const LanguagePack english(languageRecord(kDefaultLanguage).texts());
    EXPECT_EQ(packFaults(LanguagePack(wellMadeTranslation()), english), std::vector<std::string>{});
}

TEST(PackConformance, FindsEachKindOfFault) {
    struct Case {
        const char* fault;
        std::function<void(PackData&)> spoil;
    };
    // The spoilings dereference room() and index without checks, so the lists named must exist in
    // the English record and be long enough; successMessages[22], for one, needs 23 entries.
    const std::vector<Case> cases = {
        {"an item name left empty", [](PackData& d) { d.objectNames[3].text.clear(); }},
        {"the caption left empty", [](PackData& d) { d.oneWord.clear(); }},
        {"an object line left empty", [](PackData& d) { (*d.room("langStudyScene"))[4].text.clear(); }},
        {"a key misspelt", [](PackData& d) { (*d.room("langKitchenScene"))[0].keys[0] = "Sharp knife"; }},
        {"a key translated", [](PackData& d) { d.helpMessages[0].keys[0] = "Hilfe 1"; }},
        {"two entries swapped", [](PackData& d) { std::swap(d.successMessages[0], d.successMessages[1]); }},
        {"an entry missing", [](PackData& d) { d.room("langBoatSideScene")->pop_back(); }},
        {"an entry added",
         [](PackData& d) {
             // The comparison loop ends at the shorter list, so the surplus entry is noticed by
             // the size check alone.
             d.room("langScene2")->push_back({"Extra", "Extra"});
         }},
        {"the clocks split", [](PackData& d) { d.room("langHallScene")->back().keys.pop_back(); }},
        {"a room's lines missing", [](PackData& d) { d.roomLines.pop_back(); }},
        {"a room's list renamed", [](PackData& d) { d.roomLines[3].list = "langKitchen"; }},
        {"a random text missing", [](PackData& d) { d.errorMessagesForBoat.pop_back(); }},
        {"a random text doubled", [](PackData& d) { d.objectsErrorMessages.push_back("Again"); }},
        {"a random text empty", [](PackData& d) { d.errorMessagesForOneWord[2].clear(); }},
        {"the story empty", [](PackData& d) { d.story.clear(); }},
        {"a line break", [](PackData& d) { d.story += "\nMore"; }},
        {"a tab", [](PackData& d) { (*d.room("langScene1"))[0].text = "\tWelcome"; }},
        {"a zero-width space", [](PackData& d) { d.successMessages[22].text.insert(3, "\u200B"); }},
        {"a byte-order mark", [](PackData& d) { d.helpMessages[5].text += "\uFEFF"; }},
        {"broken UTF-8", [](PackData& d) { (*d.room("langJungleScene"))[1].text += "\xC3"; }},
        {"an overlong UTF-8 form", [](PackData& d) { (*d.room("langJungleScene"))[1].text += "\xC0\xAF"; }},
        {"a trailing blank", [](PackData& d) { (*d.room("langBedroomScene"))[2].text += " "; }},
        {"a leading blank", [](PackData& d) { d.errorMessagesForScene2[0].insert(0, " "); }},
        {"the progress total lost", [](PackData& d) { d.progress.suffix = " Of"; }},
        {"the progress prefix empty", [](PackData& d) { d.progress.prefix.clear(); }},
        {"a caption missing", [](PackData& d) { d.buttons.pop_back(); }},
        {"the captions reordered", [](PackData& d) { std::swap(d.buttons[0], d.buttons[1]); }},
        {"a caption empty", [](PackData& d) { d.buttons[2].text.clear(); }},
        {"no id", [](PackData& d) { d.id.clear(); }},
    };
    const LanguagePack english(languageRecord(kDefaultLanguage).texts());
    for (const Case& c : cases) {
        // Each case starts from a fresh translation, so a fault can come only from its own
        // spoiling.
        PackData data = wellMadeTranslation();
        c.spoil(data);
        EXPECT_FALSE(packFaults(LanguagePack(std::move(data)), english).empty()) << c.fault;
    }
}

TEST(PackConformance, GivesEnglishNoCaptions) {
    PackData data = languageRecord(kDefaultLanguage).texts();
    // The id stays "english", so checkButtons takes its English branch, where even a single
    // caption is a fault.
    data.buttons = {{"Start", "Start"}};
    EXPECT_FALSE(
        packFaults(LanguagePack(std::move(data)), LanguagePack(languageRecord(kDefaultLanguage).texts()))
            .empty());
}

// English is compared with itself here, so keys and list sizes agree by nature; what can fail are
// the text checks, the lookups, the fixed sizes of the random lists and the captions.
TEST(PackConformance, AcceptsTheRegisteredEnglishPack) {
    LanguageRegistry registry;
    EXPECT_EQ(languageFaults(registry, "english"), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing
