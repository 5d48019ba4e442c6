#include "core/room_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "core/seed_rows.h"
#include "languages/language_record.h"
#include "languages/language_registry.h"

namespace {

// Each seed function is called exactly once, on the first run or later in play, and each the room
// table names exists: an area the table leaves out would never be seeded.
TEST(RoomTable, CallsEverySeedFunctionOnce) {
    std::multiset<std::string_view> called;
    for (const game::Room& room : game::rooms())
        for (std::string_view function : {room.seedArea, room.lateArea})
            if (!function.empty()) {
                called.insert(function);
                EXPECT_TRUE(game::findSeedArea(function)) << room.module << ": no seed function " << function;
            }
    std::multiset<std::string_view> defined;
    for (auto areas : {game::houseAreas(), game::islandAreas()})
        for (const game::SeedArea& area : areas) defined.insert(area.function);
    EXPECT_EQ(called, defined);
    for (const game::Room& room : game::rooms()) {
        EXPECT_EQ(game::seededLate(room.lateArea), !room.lateArea.empty()) << room.module;
        EXPECT_FALSE(game::seededLate(room.seedArea)) << room.module;
    }
}

// A room is marked on the memory map by a thumbnail of its own or another room's, and a room that
// puts a place on the map puts one that has a thumbnail.
TEST(RoomTable, MarksEachRoomByAThumbnailOfTheMap) {
    const auto places = game::memoryMapPlaces();
    const std::set<std::string_view> thumbnails(places.begin(), places.end());
    EXPECT_EQ(thumbnails.size(), places.size());
    for (const game::Room& room : game::rooms()) {
        EXPECT_EQ(game::findRoom(room.module), &room);
        EXPECT_TRUE(room.mapPlace.empty() || thumbnails.count(room.mapPlace)) << room.module;
        EXPECT_TRUE(!room.addsToMap || !room.mapPlace.empty()) << room.module;
    }
    EXPECT_FALSE(game::findRoom("tablescene")) << "a close-up is no room";
}

// Each room names a list of object lines that the packs hold: a name the data files lack would
// leave the room without a word to say.
TEST(RoomTable, NamesAListOfObjectLinesOfThePacks) {
    const game::PackData english = game::languageRecord(game::kDefaultLanguage).texts();
    for (const game::Room& room : game::rooms()) {
        const game::PackEntries* lines = english.room(room.texts);
        EXPECT_TRUE(lines && !lines->empty()) << room.module << ": " << room.texts;
    }
}

}  // namespace
