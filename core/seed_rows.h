#pragma once
#include <array>
#include <span>
#include <string_view>

namespace game {

// One object of the world as the first run (and every reset) stores it in `myItemsOnScreen`. The
// image is a file name inside its area's folder, the sound a file name inside "music/".
struct SeedRow {
    std::string_view scene;
    std::string_view objectName;
    std::string_view x;
    std::string_view y;
    std::string_view image;
    std::string_view sound;
    std::string_view clickable;
    std::string_view removable;
    std::string_view workableOn;
    std::string_view openScene;
    std::string_view objectMessage = "No Message";
};

// The rows of one seed function (an area of the world, or a late seeder), in insertion order. The
// room table says when each is called.
struct SeedArea {
    std::string_view function;
    std::string_view folder;
    std::span<const SeedRow> rows;
};

// Columns that hold the same text in every row.
inline constexpr std::string_view kSeedAnimation = "No";
inline constexpr std::string_view kSeedErrorMessage = "No Message";
inline constexpr std::string_view kSeedSuccessMessage = "No Message";
inline constexpr std::string_view kSoundFolder = "music/";

// The house's areas and its late seeder, and the island's areas and late seeders.
std::span<const SeedArea> houseAreas();
std::span<const SeedArea> islandAreas();
const SeedArea* findSeedArea(std::string_view function);

// The starting turns of the tile rotation puzzle, tiles a to l.
struct PuzzleSeed {
    std::string_view puzzleName;
    std::array<std::string_view, 12> turns;
};
const PuzzleSeed& tilePuzzleSeed();

// The rounds of the word puzzle, in the order they are played.
std::span<const std::string_view> wordPuzzleRounds();

}  // namespace game
