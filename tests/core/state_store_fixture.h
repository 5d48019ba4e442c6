/*
 * Gives the store's tests a throwaway folder, the boxes and a log, and ways to look at what the
 * store left on disk. start() opens a new store over the folder, and calling it again plays a
 * restart, because the database and the boxes stay where they are. The raw helpers read data.db
 * through a separate connection, and expectFreshWorld() compares what they find with rows worked
 * out from the seed tables. A test that changes the database behind a running store's back drops
 * store_ first.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/box_catalogue.h"
#include "core/room_table.h"
#include "core/seed_rows.h"
#include "core/state_store.h"
#include "engine/log.h"
#include "engine/settings_box.h"

// A documents folder of its own for every test, the game's boxes in it, and a quiet log.
class StateStoreTest : public ::testing::Test {
protected:
    // counter_ keeps the folders of one process apart, the random number those of processes
    // running side by side. boxes_ gets the path before the folder exists; the body creates it
    // before a test can write there.
    StateStoreTest()
        : dir_(
              std::filesystem::temp_directory_path() /
              ("wendrel-store-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter_++))),
          boxes_(dir_, game::boxCatalogue(), log_) {
        log_.setEcho(false);
        std::filesystem::create_directories(dir_);
    }
    ~StateStoreTest() override {
        // The store goes first, so that it no longer works in the folder while this is removed.
        // The error_code overload keeps a failed removal from throwing out of a destructor, which
        // would end the whole run.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // What the start-up does: open the file, then the first-run check.
    game::StateStore& start() {
        // Assignment alone would build the new store while the old one still lived, putting two on
        // the same file. A reference from an earlier start() is dead from here on.
        store_.reset();
        store_ = std::make_unique<game::StateStore>(dir_, boxes_, log_);
        store_->openDB();
        store_->useDatabase();
        return *store_;
    }
    // Needs a start() first: store_ is null until then.
    game::StateStore& store() { return *store_; }

    std::filesystem::path dbFile() const { return dir_ / "data.db"; }

    // Reads the file through a connection of its own, so checks do not trust the store's code.
    std::vector<std::vector<std::string>> raw(const std::string& sql) const {
        std::vector<std::vector<std::string>> rows;
        sqlite3* db = nullptr;
        // SQLite usually hands back a handle even when opening fails, so it is closed on that path
        // too. A fatal assertion cannot be used in a function that returns a value, hence
        // ADD_FAILURE and an empty result.
        if (sqlite3_open_v2(dbFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open " << dbFile();
            return rows;
        }
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int n, char** values, char**) {
                auto& r = static_cast<std::vector<std::vector<std::string>>*>(out)->emplace_back();
                // SQL NULL arrives as a null pointer, which std::string must not be given; the
                // marker also keeps it apart from an empty text.
                for (int i = 0; i < n; ++i) r.emplace_back(values[i] ? values[i] : "<null>");
                // Any other value would make SQLite stop the query after this row.
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }
    std::string rawOne(const std::string& sql) const {
        auto rows = raw(sql);
        return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
    }
    int rawCount(const std::string& table) const {
        return std::stoi(rawOne("SELECT count(*) FROM " + table));
    }

    std::optional<std::string> flag() const { return boxes_.read("databaseEntries", "inserted"); }

    static std::vector<std::string> names(const std::vector<game::StageItem>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item.objectName);
        return out;
    }

    // The rows of myItemsOnScreen in a fresh world: those of every area the first run seeds.
    static int firstRunRows() {
        int rows = 0;
        for (auto areas : {game::houseAreas(), game::islandAreas()})
            for (const auto& area : areas)
                if (!game::seededLate(area.function)) rows += static_cast<int>(area.rows.size());
        return rows;
    }

    // Every table exactly as a fresh world has it: each stage's rows in seeding order with every
    // column, the diary alone in the inventory, the puzzle rows, empty logs and the flag "Yes".
    void expectFreshWorld() const {
        using Rows = std::vector<std::vector<std::string>>;
        // Keyed by scene, so the order of rows counts within a scene but not between scenes. Each
        // row holds the 13 columns left once the scene is taken out, in the order of the SELECT
        // below.
        std::map<std::string, Rows> expected, found;
        for (auto areas : {game::houseAreas(), game::islandAreas()})
            for (const auto& area : areas)
                if (!game::seededLate(area.function))
                    for (const auto& r : area.rows)
                        expected[std::string(r.scene)].push_back(
                            {std::string(r.objectName), std::string(r.x), std::string(r.y),
                             std::string(area.folder) + std::string(r.image), std::string(r.clickable),
                             std::string(r.objectMessage), "No", "music/" + std::string(r.sound),
                             std::string(r.workableOn), std::string(r.removable), "No Message", "No Message",
                             std::string(r.openScene)});
        for (auto& row :
             raw("SELECT scene, objectName, objectX, objectY, objectPath, objectClickable, "
                 "objectMessage, objectAnimation, objectSound, objectWorkableOn, objectRemovable, "
                 "objectErrorMessage, objectSuccessMessage, openScene FROM myItemsOnScreen ORDER BY id")) {
            // The scene is copied out before the erase destroys it, then serves as the key.
            std::string scene = row.front();
            row.erase(row.begin());
            found[scene].push_back(row);
        }
        EXPECT_EQ(found, expected);
        // raw() turns every value into text, so a coordinate stored as a number could look the
        // same above; typeof tells them apart.
        EXPECT_EQ(rawOne("SELECT count(*) FROM myItemsOnScreen WHERE typeof(objectX) != 'text' OR "
                         "typeof(objectY) != 'text'"),
                  "0");
        EXPECT_EQ(raw("SELECT objectName, objectPath, objectUsed, objectErrorMessage, objectSuccessMessage "
                      "FROM myInventorySystem"),
                  (Rows{{"Adventure Diary", "images/objects/book.png", "0", "Nothing", "Nothing"}}));
        EXPECT_EQ(raw("SELECT puzzleName, a, b, c, d, e, f, g, h, i, j, k, l FROM puzzles"),
                  (Rows{{"Puzzle 1", "2", "2", "1", "2", "2", "1", "2", "3", "2", "2", "2", "3"}}));
        EXPECT_EQ(raw("SELECT puzzleName, solved FROM oneWord4Images ORDER BY id"),
                  (Rows{{"1", "False"}, {"2", "False"}, {"3", "False"}, {"4", "False"}, {"5", "False"}}));
        for (const char* table : {"checkStatus", "adventureBook", "memoryMap"})
            EXPECT_EQ(rawCount(table), 0) << table;
        // The flag lives in a box and not in the database, so it has to be checked separately.
        EXPECT_EQ(flag(), "Yes");
    }

    int tableCount() const {
        return std::stoi(
            rawOne("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'"));
    }

    static void writeFile(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Binary mode leaves line ends untouched, so two results can be compared byte for byte. A file
    // that cannot be opened reads as empty.
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The order matters: boxes_ is built from dir_ and log_, and store_ comes last so that it is
    // destroyed before the things it was given.
    std::filesystem::path dir_;
    eng::Log log_;
    eng::BoxStore boxes_;
    std::unique_ptr<game::StateStore> store_;
    static inline int counter_ = 0;
};
