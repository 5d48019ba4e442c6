#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace game {

// One room of the world: a place the player walks into, with the HUD up and the resume point
// kept. Its scene, the key of its rows, the seed function of its rows and its close-ups', its
// object lines and its place on the memory map are written here once; the store, the scene
// template and the memory map read them from this table.
struct Room {
    std::string_view module;    // its scene module, "hallscene"
    std::string_view stageKey;  // the key of its rows in myItemsOnScreen, "scene3"
    std::string_view seedArea;  // the seed function of the first run; empty: seeded with another room
    std::string_view lateArea;  // the seed function that adds rows in play; empty: none
    std::string_view texts;     // the list of its object lines in the data files, "langHallScene"
    std::string_view mapPlace;  // the memory map's thumbnail that marks it; empty: none
    bool addsToMap = true;      // entering it puts mapPlace on the memory map
};

// Every room, in the order the first run seeds them.
std::span<const Room> rooms();
// The room of a scene module; null for a close-up or any other screen.
const Room* findRoom(std::string_view module);

// The seed functions of the first run, in the order they are called; the puzzle tables follow.
std::vector<std::string_view> seedingOrder();
// Whether a seed function adds its rows in play rather than on the first run.
bool seededLate(std::string_view seedFunction);
// The thumbnails of the memory map: every room that has one of its own.
std::vector<std::string_view> memoryMapPlaces();

}  // namespace game
