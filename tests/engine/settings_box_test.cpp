/*
 * Checks the store of named boxes, each a set of text keys and values kept in a file of its own. A
 * box opens empty, collects values through store and writes them on save, while load or the
 * store's read gets saved ones back. Beyond the round trip, the tests cover damaged files, an
 * interrupted save, unknown names and saves that are held back for a while.
 */
#include "engine/settings_box.h"

#include <fstream>

#include "tests/engine/engine_fixture.h"

class SettingsBoxTest : public EngineTest {
protected:
    eng::BoxStore store() { return eng::BoxStore(dir_ / "docs", {"settings", "gameProcess"}, e().log); }
};

TEST_F(SettingsBoxTest, RoundTripKeepsEveryKeyAndAbsentKeysAreNothing) {
    auto s = store();
    auto box = s.open("settings");
    box.store("music", "yes");
    // Tab and newline separate keys, values and entries in the file and the backslash starts an
    // escape, so all three must be escaped on saving and come back unchanged.
    box.store("language", "العربية\ttab\nline\\");
    ASSERT_TRUE(box.save());
    auto again = s.open("settings");
    EXPECT_FALSE(again.retrieve("music"));  // a box opens empty
    again.load();
    EXPECT_EQ(again.retrieve("music"), "yes");
    EXPECT_EQ(again.retrieve("language"), "العربية\ttab\nline\\");
    EXPECT_FALSE(again.retrieve("sound"));
}

TEST_F(SettingsBoxTest, SaveWritesOnlyTheKeysStoredSinceOpening) {
    auto s = store();
    auto first = s.open("gameProcess");
    first.store("played", "yes");
    first.store("scene", "hallscene");
    first.save();
    // Opened without load, so it knows nothing of "scene". Its save replaces the whole file, and
    // only "played" is left.
    auto second = s.open("gameProcess");
    second.store("played", "no");
    second.save();
    EXPECT_FALSE(s.read("gameProcess", "scene"));
    EXPECT_EQ(s.read("gameProcess", "played"), "no");
}

TEST_F(SettingsBoxTest, DamagedOrMissingBoxReadsAsEmpty) {
    auto s = store();
    EXPECT_FALSE(s.read("settings", "music"));
    // No header, no closing "end" line, an entry without a tab, an unknown escape, and an empty
    // file. The second holds a readable entry, yet without "end" the file counts as cut off and
    // none of it is used.
    const char* damaged[] = {"garbage", "wendrel-box 1\nmusic\tyes\n", "wendrel-box 1\nno tab here\nend\n",
                             "wendrel-box 1\nmusic\tbad\\qescape\nend\n", ""};
    for (const char* bytes : damaged) {
        std::filesystem::create_directories(dir_ / "docs");
        std::ofstream(s.fileOf("settings"), std::ios::binary) << bytes;
        EXPECT_FALSE(s.read("settings", "music")) << bytes;
    }
    EXPECT_TRUE(e().log.contains("damaged"));
}

TEST_F(SettingsBoxTest, CrashBetweenWriteAndRenameLeavesTheOldBox) {
    auto s = store();
    auto box = s.open("settings");
    box.store("music", "yes");
    box.save();
    // What a crash after the temporary file was written, before the rename, leaves behind.
    std::ofstream(s.fileOf("settings").string() + ".tmp", std::ios::binary) << "wendrel-box 1\nmusic\tn";
    // Only the real file is read, so the half-written one beside it has no effect, and the next
    // save works in spite of it.
    EXPECT_EQ(s.read("settings", "music"), "yes");
    auto next = s.open("settings");
    next.store("music", "no");
    ASSERT_TRUE(next.save());
    EXPECT_EQ(s.read("settings", "music"), "no");
}

TEST_F(SettingsBoxTest, NamesOutsideTheCatalogueAreRefused) {
    auto s = store();
    // Box names turn into file names, so a name outside the list throws before it can become a
    // path.
    EXPECT_THROW(s.open("../../etc/passwd"), std::invalid_argument);
    EXPECT_THROW(s.open("other"), std::invalid_argument);
}

// A held box reads as saved but waits: a save of another box does not take it along, and it is
// written once the hold lets go. A held box has not failed, so nothing is told.
TEST_F(SettingsBoxTest, AHeldBoxReadsAsSavedAndIsWrittenOnceLetGo) {
    auto s = store();
    bool holding = true;
    int told = 0;
    // The store asks this for a box by name. It refers to holding, so changing that flag later is
    // enough to let go of the box.
    s.setHold([&](const std::string& box) { return holding && box == "gameProcess"; });
    s.setFailureListener([&](const std::string&, int) { ++told; });
    auto process = s.open("gameProcess");
    process.store("scene", "hallscene");
    // Saving a held box counts as success although no file appears; the values are kept and read
    // from memory.
    ASSERT_TRUE(process.save());
    auto settings = s.open("settings");
    settings.store("music", "no");
    ASSERT_TRUE(settings.save());

    EXPECT_EQ(s.read("gameProcess", "scene"), "hallscene");
    EXPECT_FALSE(std::filesystem::exists(s.fileOf("gameProcess")));
    EXPECT_TRUE(std::filesystem::exists(s.fileOf("settings")));
    EXPECT_TRUE(s.hasHeld());
    EXPECT_FALSE(s.hasFailed());
    // Nothing has failed, so this returns true even though the held box stays unwritten.
    EXPECT_TRUE(s.saveKept());
    EXPECT_FALSE(std::filesystem::exists(s.fileOf("gameProcess")));

    holding = false;
    // Letting go writes nothing by itself; this call puts the kept box on disk.
    EXPECT_TRUE(s.saveKept());
    EXPECT_FALSE(s.hasKept());
    EXPECT_EQ(told, 0);
    s.setHold(nullptr);
    auto stored = s.open("gameProcess");
    stored.load();
    // Nothing is kept any more, so these values come from the file and show that it holds the one
    // stored key and no other.
    EXPECT_EQ(stored.values(), (std::map<std::string, std::string>{{"scene", "hallscene"}}));
}
