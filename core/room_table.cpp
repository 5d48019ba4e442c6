#include "core/room_table.h"

#include <algorithm>

namespace game {
namespace {

using P = LanguagePack;

// clang-format off
constexpr Room kRooms[] = {
    // module               stage key             seed area        late area             texts                         map place
    {"jscene1",            "scene1",             "scene1",        "dynamicscene1",      &P::langScene1,              "jscene1"},
    {"jscene2",            "scene2",             "scene2",        "",                   &P::langScene2,              "jscene1", false},
    {"hallscene",          "scene3",             "hall",          "",                   &P::langHallScene,           "hallscene"},
    {"rightcorridorscene", "rightcorridorscene", "rightcorridor", "",                   &P::langRightCorridorScene,  "midcorridorscene"},
    {"midcorridorscene",   "midcorridorscene",   "midcorridor",   "",                   &P::langMidCorridorScene,    "midcorridorscene"},
    {"storeroomscene",     "storeroomscene",     "storeroom",     "",                   &P::langStoreRoomScene,      "storeroomscene"},
    {"backyardscene",      "junglescene",        "junglescene",   "",                   &P::langJungleScene,         "backyardscene"},
    {"darkjunglescene",    "darkjunglescene",    "darkjungle",    "dynamicfuse",        &P::langDarkJungleScene,     "darkjunglescene"},
    {"welljunglescene",    "welljunglescene",    "welljungle",    "",                   &P::langWellJungleScene,     "welljunglescene"},
    {"stonehousescene",    "stonehousescene",    "stonehouse",    "",                   &P::langStoneHouseScene,     "stonehousescene"},
    {"stonecavescene",     "stonecavescene",     "stonecave",     "dynamicelectricbox", &P::langStoneCaveScene,      "stonecavescene"},
    {"cavetunnelscene",    "cavetunnelscene",    "cavetunnel",    "dynamicCave",        &P::langCaveTunnelScene,     "cavetunnelscene"},
    {"boatsidescene",      "boatsidescene",      "boatside",      "",                   &P::langBoatSideScene,       "boatsidescene"},
    {"insideboatscene",    "insideboatscene",    "",              "dynamicBoatStart",   &P::langBoatSideScene,       "",        false},
    {"leftcorridorscene",  "leftcorridorscene",  "leftcorridor",  "",                   &P::langLeftCorridorScene,   "midcorridorscene"},
    {"studyscene",         "studyscene",         "studyroom",     "",                   &P::langStudyScene,          "studyscene"},
    {"bedroomscene",       "bedroomscene",       "bedroom",       "",                   &P::langBedroomScene,        "bedroomscene"},
    {"bathroomscene",      "bathroomscene",      "bathroom",      "",                   &P::langBathroomScene,       "bathroomscene"},
    {"dinningscene",       "dinningscene",       "dinningroom",   "",                   &P::langDinningScene,        "dinningscene"},
    {"kitchenscene",       "kitchenscene",       "kitchen",       "",                   &P::langKitchenScene,        "kitchenscene"},
};
// clang-format on

}  // namespace

std::span<const Room> rooms() {
    return kRooms;
}

const Room* findRoom(std::string_view module) {
    auto found =
        std::find_if(std::begin(kRooms), std::end(kRooms), [&](const Room& r) { return r.module == module; });
    return found == std::end(kRooms) ? nullptr : &*found;
}

std::vector<std::string_view> seedingOrder() {
    std::vector<std::string_view> order;
    for (const Room& room : kRooms)
        if (!room.seedArea.empty()) order.push_back(room.seedArea);
    return order;
}

bool seededLate(std::string_view seedFunction) {
    return std::any_of(std::begin(kRooms), std::end(kRooms),
                       [&](const Room& r) { return !r.lateArea.empty() && r.lateArea == seedFunction; });
}

std::vector<std::string_view> memoryMapPlaces() {
    std::vector<std::string_view> places;
    for (const Room& room : kRooms)
        if (room.mapPlace == room.module) places.push_back(room.module);
    return places;
}

}  // namespace game
