/*
 * Checks how the small key-value boxes behave when they are absent, damaged or wrongly used. Bad
 * data in a file falls back to a default, whereas a box or key name that the catalogue does not
 * know throws, as that is a mistake in the calling code. The tests go through readBox, writeBox
 * and the settings copy built on the same boxes, all on the fixture's boxes_.
 */
#include <stdexcept>

#include "core/settings_copy.h"
#include "tests/core/state_store_fixture.h"

namespace {

// Absent and damaged boxes both read as their defaults.
TEST_F(StateStoreTest, BoxesReadTheirDefaultsWhenAbsentOrDamaged) {
    const std::vector<std::tuple<const char*, const char*, const char*>> defaults = {
        {"settings", "music", "yes"},
        {"settings", "sound", "yes"},
        {"settings", "language", "english"},
        {"gameProcess", "played", "no"},
        {"gameProcess", "scene", "story"},
        {"gameProcess", "status", "none"},
        {"databaseEntries", "inserted", "No"},
        {"cabinscene", "a", "No"},
        {"cabinscene", "f", "No"},
        {"dinningtorch", "torch", "No"},
        {"kitchenknife", "knife", "No"},
        {"kitchenbucket", "bucket", "No"},
        {"bathroomkey", "key", "No"},
        {"wallColorScene", "no1", "0"},
        {"wallColorScene", "no3", "0"}};
    // The absent pass has to come first, since the damaged pass leaves a file behind for every
    // box.
    for (bool damaged : {false, true}) {
        // The same text goes into each box. In settings it says music is "no", yet "yes" is
        // expected: a damaged box is dropped as a whole, with no value picked out of it.
        if (damaged)
            for (const auto& name : game::boxCatalogue())
                writeFile(boxes_.fileOf(name), "wendrel-box 1\nmusic\tno\n");
        for (const auto& [box, key, value] : defaults)
            EXPECT_EQ(game::readBox(boxes_, box, key), value)
                << box << " " << key << (damaged ? " damaged" : "");
    }
    EXPECT_EQ(game::boxCatalogue().size(), 9u);
}

// Too large a number reads as the nearest digit, so "12" gives 9. Text that is not wholly a number
// gives 0: "4a" is not read as 4.
TEST_F(StateStoreTest, WallColourDigitsReadAsANumberFrom0To9) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"7", 7}, {"0", 0}, {"9", 9}, {"12", 9}, {"-3", 0}, {"x", 0}, {"", 0}, {"4a", 0}, {"7.0", 0}};
    for (const auto& [stored, digit] : cases) {
        // All three keys are given though only no1 is under test, because a write must name every
        // key of its box.
        game::writeBox(boxes_, "wallColorScene", {{"no1", stored}, {"no2", "0"}, {"no3", "0"}});
        EXPECT_EQ(game::readBoxDigit(boxes_, "wallColorScene", "no1"), digit) << '"' << stored << '"';
    }
}

// A box is saved without being loaded, so a writer that left a key out would lose it.
TEST_F(StateStoreTest, WriterMustStoreEveryKeyOfItsBoxOnce) {
    // Puts known values in the box, so that the reads at the end can show that the refused writes
    // changed nothing.
    ASSERT_TRUE(game::writeBox(boxes_, "gameProcess",
                               {{"scene", "hallscene"}, {"played", "yes"}, {"status", "None"}}));
    using Values = std::vector<std::pair<std::string_view, std::string>>;
    // The third case has the right number of pairs but names played twice and status not at all,
    // so counting the pairs would not be enough to catch it.
    const std::vector<std::pair<const char*, Values>> wrong = {
        {"gameProcess", {{"played", "no"}, {"scene", "story"}}},
        {"gameProcess", {{"played", "no"}, {"scene", "story"}, {"status", "None"}, {"extra", "x"}}},
        {"gameProcess", {{"played", "no"}, {"played", "no"}, {"scene", "story"}}},
        {"noSuchBox", {{"played", "no"}}},
    };
    for (const auto& [box, values] : wrong)
        EXPECT_THROW(game::writeBox(boxes_, box, values), std::invalid_argument) << box;
    EXPECT_THROW(game::readBox(boxes_, "settings", "volume"), std::invalid_argument);
    EXPECT_EQ(game::readBox(boxes_, "gameProcess", "scene"), "hallscene");
    EXPECT_EQ(game::readBox(boxes_, "gameProcess", "played"), "yes");
}

// The settings copy reads all three keys at once, with the defaults for an absent box, and a copy
// written back reads the same.
TEST_F(StateStoreTest, SettingsCopyReadsDefaultsAndWhatWasWritten) {
    auto fresh = game::SettingsCopy::read(boxes_);
    EXPECT_EQ(std::tie(fresh.music, fresh.sound, fresh.language), std::make_tuple(true, true, "english"));
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    ASSERT_TRUE((game::SettingsCopy{false, true, "thai"}.write(boxes_)));
    auto stored = game::SettingsCopy::read(boxes_);
    // The two switches hold different values, so a mix-up of music and sound would show.
    EXPECT_EQ(std::tie(stored.music, stored.sound, stored.language), std::make_tuple(false, true, "thai"));
    // The raw texts are checked too, since code that reads the box directly expects "yes" and
    // "no".
    EXPECT_EQ(game::readBox(boxes_, "settings", "music"), "no");
    EXPECT_EQ(game::readBox(boxes_, "settings", "sound"), "yes");
    EXPECT_EQ(game::readBox(boxes_, "settings", "language"), "thai");
}

}  // namespace
