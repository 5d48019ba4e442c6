/*
 * Holds the fixed table of rooms and answers questions about it: which room a module is, which
 * seed functions run first or later, and which places the memory map has. Each answer is worked
 * out from the rows on every call, so a new room needs only a new row. The order of the rows
 * matters, because seedingOrder and memoryMapPlaces keep it.
 */
#include "core/room_table.h"

#include <algorithm>

namespace game {
namespace {

// clang-format off
constexpr Room kRooms[] = {
    // module               stage key              seed area         late area              texts                      map place
    {"jscene1",             "scene1",              "scene1",         "dynamicscene1",       "langScene1",              "jscene1"},
    {"jscene2",             "scene2",              "scene2",         "",                    "langScene2",              "jscene1",           false},
    {"hallscene",           "scene3",              "hall",           "",                    "langHallScene",           "hallscene"},
    {"rightcorridorscene",  "rightcorridorscene",  "rightcorridor",  "",                    "langRightCorridorScene",  "midcorridorscene"},
    {"midcorridorscene",    "midcorridorscene",    "midcorridor",    "",                    "langMidCorridorScene",    "midcorridorscene"},
    {"storeroomscene",      "storeroomscene",      "storeroom",      "",                    "langStoreRoomScene",      "storeroomscene"},
    {"backyardscene",       "junglescene",         "junglescene",    "",                    "langJungleScene",         "backyardscene"},
    {"darkjunglescene",     "darkjunglescene",     "darkjungle",     "dynamicfuse",         "langDarkJungleScene",     "darkjunglescene"},
    {"welljunglescene",     "welljunglescene",     "welljungle",     "",                    "langWellJungleScene",     "welljunglescene"},
    {"stonehousescene",     "stonehousescene",     "stonehouse",     "",                    "langStoneHouseScene",     "stonehousescene"},
    {"stonecavescene",      "stonecavescene",      "stonecave",      "dynamicelectricbox",  "langStoneCaveScene",      "stonecavescene"},
    {"cavetunnelscene",     "cavetunnelscene",     "cavetunnel",     "dynamicCave",         "langCaveTunnelScene",     "cavetunnelscene"},
    {"boatsidescene",       "boatsidescene",       "boatside",       "",                    "langBoatSideScene",       "boatsidescene"},
    {"insideboatscene",     "insideboatscene",     "",               "dynamicBoatStart",    "langBoatSideScene",       "",                  false},
    {"leftcorridorscene",   "leftcorridorscene",   "leftcorridor",   "",                    "langLeftCorridorScene",   "midcorridorscene"},
    {"studyscene",          "studyscene",          "studyroom",      "",                    "langStudyScene",          "studyscene"},
    {"bedroomscene",        "bedroomscene",        "bedroom",        "",                    "langBedroomScene",        "bedroomscene"},
    {"bathroomscene",       "bathroomscene",       "bathroom",       "",                    "langBathroomScene",       "bathroomscene"},
    {"dinningscene",        "dinningscene",        "dinningroom",    "",                    "langDinningScene",        "dinningscene"},
    {"kitchenscene",        "kitchenscene",        "kitchen",        "",                    "langKitchenScene",        "kitchenscene"},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const Room> rooms() {
    return kRooms;
}

// Matches the module name exactly, not the stage key: "backyardscene" is found, while
// "junglescene", the stage key of that same row, gives null. The pointer leads into the static
// table, so the caller must not free it.
const Room* findRoom(std::string_view module) {
    auto found =
        std::find_if(std::begin(kRooms), std::end(kRooms), [&](const Room& r) { return r.module == module; });
    return found == std::end(kRooms) ? nullptr : &*found;
}

// Rows with an empty seed area are left out, as "insideboatscene" is; its neighbours "boatside"
// and "leftcorridor" then follow each other directly. The views point at string literals and
// outlive the returned vector.
std::vector<std::string_view> seedingOrder() {
    std::vector<std::string_view> order;
    for (const Room& room : kRooms)
        if (!room.seedArea.empty()) order.push_back(room.seedArea);
    return order;
}

// The test for an empty late area matters: without it an empty name would match the many rooms
// that have none. "dynamicfuse" gives true through the row of "darkjunglescene", while
// "darkjungle" gives false.
bool seededLate(std::string_view seedFunction) {
    return std::any_of(std::begin(kRooms), std::end(kRooms),
                       [&](const Room& r) { return !r.lateArea.empty() && r.lateArea == seedFunction; });
}

std::vector<std::string_view> memoryMapPlaces() {
    std::vector<std::string_view> places;
    // A room has its own thumbnail when its map place names its own module. "rightcorridorscene"
    // and "leftcorridorscene" share that of "midcorridorscene" and so add nothing, which keeps
    // each place in the list once; an empty map place equals no module.
    for (const Room& room : kRooms)
        if (room.mapPlace == room.module) places.push_back(room.module);
    return places;
}

}  // namespace game
