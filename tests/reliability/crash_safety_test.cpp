#include <algorithm>

#include "core/box_catalogue.h"
#include "core/game.h"
#include "core/state_store.h"
#include "engine/settings_box.h"
#include "tests/reliability/file_events.h"
#include "tests/reliability/game_run.h"
#include "tools/reliability/saved_world.h"

namespace {

namespace fs = std::filesystem;

class CrashSafetyTest : public GameRun {
protected:
    // The database as a crash at this moment would leave it on disk.
    std::string databaseOnDisk() {
        std::string integrity;
        auto world = reliability::readFolder(dataDir, dir_ / "scratch", integrity);
        EXPECT_EQ(integrity, "ok");
        return world.database;
    }
    std::vector<std::string> rows(const std::string& table) {
        return reliability::tableRows(databaseOnDisk(), table);
    }
    std::map<std::string, std::string> box(const std::string& name) {
        auto b = app_->game().boxes.open(name);
        b.load();
        return b.values();
    }
    game::StateStore& store() { return *app_->game().store; }
};

// A pick-up deletes the stage row and adds the inventory row; a lock deletes rows and logs its
// progress; a late seeder appends rows. Whatever one step does, a crash keeps all of it or none.
TEST_F(CrashSafetyTest, WhatOneStepSavesReachesTheFileTogether) {
    boot();
    ASSERT_TRUE(play(kNewGame).ok);
    const std::string before = databaseOnDisk();
    std::vector<std::string> midway;
    app_->engine().errors.run([&] {
        store().deleteStageRecord("scene1", "Door Close");
        midway.push_back(databaseOnDisk());
        store().insertRecord("Door Close", "images/objects/scene1/door.png", "No Message", "No Message");
        midway.push_back(databaseOnDisk());
        store().createStatus("tableboxscene", "completed");
        store().dynamicscene1();
        midway.push_back(databaseOnDisk());
    });
    for (const auto& state : midway) EXPECT_EQ(state, before);
    const std::string after = databaseOnDisk();
    EXPECT_NE(after.find("\tDoor Close\timages/objects/scene1/door.png\t0\t"), std::string::npos);
    EXPECT_NE(after.find("\ttableboxscene\tcompleted"), std::string::npos);
    size_t scene1 = 0;
    for (const auto& row : reliability::tableRows(after, "myItemsOnScreen"))
        scene1 += row.find("\tscene1\t") != std::string::npos;
    EXPECT_EQ(scene1, store().selectStage("scene1").size());
}

TEST_F(CrashSafetyTest, OutsideAStepEveryWriteIsKeptAtOnce) {
    boot();
    store().insertMemoryMaps("hallscene");
    EXPECT_NE(databaseOnDisk().find("\thallscene"), std::string::npos);
}

// Once the reset's first write is down, the next start ends it, however little of it was done.
TEST_F(CrashSafetyTest, TheResetWritesTheFirstRunFlagFirst) {
    boot();
    ASSERT_TRUE(play(std::string(kNewGame) + kIntoTheHall).ok);
    FileEvents events(IN_MOVED_TO);
    ASSERT_TRUE(events.ok());
    events.watch(dataDir);
    store().resetAllProgress();
    auto replaced = events.take();
    ASSERT_FALSE(replaced.empty());
    EXPECT_EQ(replaced.front().filename(), "databaseEntries.box");
    EXPECT_EQ(replaced.back().filename(), "databaseEntries.box");
}

TEST_F(CrashSafetyTest, AStartAfterAResetCutShortBringsAFreshWorldWithFreshBoxes) {
    boot();
    ASSERT_TRUE(play(std::string(kNewGame) + kIntoTheHall).ok);
    auto& boxes = app_->game().boxes;
    game::writeBox(boxes, "dinningtorch", {{"torch", "Yes"}});
    game::writeBox(boxes, "cabinscene",
                   {{"a", "Yes"}, {"b", "Yes"}, {"c", "No"}, {"d", "Yes"}, {"e", "Yes"}, {"f", "Yes"}});
    game::writeBox(boxes, "wallColorScene", {{"no1", "7"}, {"no2", "3"}, {"no3", "9"}});
    const std::string settings = readFile(dataDir / "settings.box");
    app_.reset();
    // All that the reset got to write before the crash.
    writeFile(dataDir / "databaseEntries.box", eng::SettingsBox::serialise({{"inserted", "No"}}));

    boot();
    EXPECT_EQ(rows("myInventorySystem").size(), 1u);
    EXPECT_TRUE(rows("memoryMap").empty());
    EXPECT_TRUE(rows("checkStatus").empty());
    std::vector<std::string> front;
    for (const auto& item : store().selectStage("scene1")) front.push_back(item.objectName);
    EXPECT_NE(std::find(front.begin(), front.end(), "Door Close"), front.end());
    EXPECT_EQ(std::find(front.begin(), front.end(), "Door Open"), front.end());
    EXPECT_EQ(box("databaseEntries"), (std::map<std::string, std::string>{{"inserted", "Yes"}}));
    EXPECT_EQ(box("gameProcess"),
              (std::map<std::string, std::string>{{"played", "no"}, {"scene", "story"}, {"status", "None"}}));
    EXPECT_EQ(box("dinningtorch"), (std::map<std::string, std::string>{{"torch", "No"}}));
    EXPECT_EQ(box("cabinscene").at("a"), "No");
    EXPECT_EQ(box("wallColorScene").at("no1"), "0");
    EXPECT_EQ(readFile(dataDir / "settings.box"), settings);
    EXPECT_TRUE(play("wait 9500\ntap \"splashbtntap\"\nwait 5500\nexpect visible \"btnstart\"\n").ok);
}

// A first run has no boxes of an old game: it writes none but the flag.
TEST_F(CrashSafetyTest, AFirstRunWritesOnlyTheFlag) {
    boot();
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (entry.path().extension() == ".box") files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"databaseEntries.box"});
}

}  // namespace
