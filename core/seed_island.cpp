/*
 * Supplies the starting objects of the island, the seeds of two puzzles and the lookup that joins
 * both halves of the world. Row tables feed kAreas, islandAreas exposes it, and findSeedArea walks
 * the house's list and then this one until a name matches. Areas whose names start with "dynamic"
 * hold rows for stages that also have a main table, kept apart so that each set can be looked up
 * alone. Everything is constant and lives for the whole run, so the spans, references and pointers
 * handed out stay valid.
 */
#include <string_view>

#include "core/seed_rows.h"

// The island outside the house and the two puzzle tables, in the form of the house's tables: one
// line per object, rows of a stage in the order scenes see them, objectMessage "No Message" unless an
// eleventh value gives another.

namespace game {
namespace {

// clang-format off
constexpr SeedRow kJunglescene[] = {
    // stage            objectName       x      y      image             sound         clickable removable workableOn             openScene
    {"junglescene",     "Hollow Tree",   "441", "340", "hollowtree.png", "walk.mp3",   "No",     "No",     "None",                "hollowtree"},
    {"junglescene",     "Puzzle Box",    "168", "400", "puzzlebox.png",  "walk.mp3",   "No",     "No",     "None",                "puzzlebox"},
    {"junglescene",     "Rays",          "584", "330", "rays.png",       "walk.mp3",   "No",     "No",     "None",                "darkjungle"},
    {"hollowtreescene", "Darkness",      "441", "294", "darkness.png",   "click.mp3",  "No",     "No",     "Flashlight",          "None"},
    {"puzzleboxscene",  "Blue Gemstone", "432", "253", "bluejewel.png",  "click.mp3",  "Yes",    "No",     "Eyes",                "None"},
    {"puzzleboxscene",  "Planks",        "408", "260", "planks.png",     "planks.mp3", "No",     "No",     "Hammer",              "None"},
    {"puzzleboxscene",  "L-Key",         "405", "102", "lkey.png",       "click.mp3",  "Yes",    "No",     "Door Close Corridor", "None"},
};

// Eyes names "Gemstone", while the items that name "Eyes" are "Red Gemstone" in the hall and "Blue
// Gemstone" in puzzleboxscene. One text thus stands for two items, and plain equality with an
// item's full name would not pair them. Owl Base and the hall's Owl Statue do name each other
// exactly. Fuse pairs with Fuse Missing in electricboxscene.
constexpr SeedRow kDarkjungle[] = {
    // stage            objectName        x      y      image             sound              clickable removable workableOn      openScene objectMessage
    {"darkjunglescene", "Owl Base",       "797", "344", "owlbase.png",    "click.mp3",       "No",     "No",     "Owl Statue",   "None"},
    {"darkjunglescene", "Mid Statue",     "465", "294", "midstatue.png",  "statueclick.mp3", "No",     "No",     "None",         "None"},
    {"darkjunglescene", "Side Statue",    "466", "294", "sidestatue.png", "walk.mp3",        "No",     "No",     "None",         "welljungle"},
    {"darkjunglescene", "Stone Man",      "138", "361", "stoneman.png",   "walk.mp3",        "No",     "No",     "None",         "stoneman"},
    {"stonemanscene",   "Eyes",           "278", "213", "eyes.png",       "click.mp3",       "No",     "No",     "Gemstone",     "None"},
    {"stonemanscene",   "Green Gemstone", "274", "177", "greenjewel.png", "click.mp3",       "No",     "No",     "None",         "None"},
    {"stonemanscene",   "Mouth Shut",     "273", "297", "shutmouth.png",  "click.mp3",       "No",     "No",     "None",         "None",       "Something is in its mouth"},
    {"stonemanscene",   "Fuse",           "275", "319", "fuse.png",       "click.mp3",       "Yes",    "No",     "Fuse Missing", "None"},
};

// "Well" is both the distant object in welljunglescene and the close-up in stonewellscene, and
// only the close-up names "Bucket". Roses go with the hall's Vase, and Dirt with the Paint Brush
// from the storeroom.
constexpr SeedRow kWelljungle[] = {
    // stage            objectName x      y      image            sound          clickable removable workableOn     openScene objectMessage
    {"welljunglescene", "Well",    "102", "304", "well.png",      "walk.mp3",    "No",     "No",     "None",        "junglewell", ""},
    {"welljunglescene", "Rock",    "643", "248", "rock.png",      "walk.mp3",    "No",     "No",     "None",        "rock"},
    {"welljunglescene", "Way",     "468", "157", "way.png",       "walk.mp3",    "No",     "No",     "None",        "stonehouse"},
    {"stonewellscene",  "Well",    "369", "357", "wellscene.png", "animal3.mp3", "No",     "No",     "Bucket",      "None"},
    {"stonewellscene",  "Roses",   "417", "318", "roses.png",     "click.mp3",   "Yes",    "No",     "Vase",        "None"},
    {"rockjunglescene", "Dirt",    "520", "149", "dirt.png",      "click.mp3",   "No",     "No",     "Paint Brush", "None"},
};

// The two door states share x 555 but have y 313 and 317: each image has its own centre, unlike
// the room doors of the house, where both rows use one position.
constexpr SeedRow kStonehouse[] = {
    // stage            objectName    x      y      image           sound              clickable removable workableOn openScene objectMessage
    {"stonehousescene", "Open Door",  "555", "313", "opendoor.png", "footstep.mp3",    "No",     "No",     "None",    "stonecave"},
    {"stonehousescene", "Close Door", "555", "317", "door.png",     "cabinlocked.mp3", "No",     "No",     "None",    "None"},
    {"stonehousescene", "Stone Maze", "623", "258", "maze.png",     "footstep.mp3",    "No",     "No",     "None",    "maze",      "None"},
    {"stonehousescene", "Windows",    "320", "274", "windows.png",  "click.mp3",       "No",     "No",     "None",    "None"},
    {"stonehousescene", "Extra Way",  "780", "197", "extraway.png", "click.mp3",       "No",     "No",     "None",    "None"},
};

// Here the Close Door row carries the openScene text, "ancient", and Open Door has "None", the
// reverse of stonehousescene. The two states of the lights likewise differ: Lights On opens
// "cavein", Lights Off nothing. Check which state leads on before copying a pair from another
// table.
constexpr SeedRow kStonecave[] = {
    // stage             objectName              x      y      image                   sound        clickable removable workableOn openScene
    {"stonecavescene",   "Open Door",            "825", "292", "opendoor.png",         "click.mp3", "No",     "No",     "None",    "None"},
    {"stonecavescene",   "Close Door",           "750", "288", "closedoor.png",        "click.mp3", "No",     "No",     "None",    "ancient"},
    {"stonecavescene",   "Lights On",            "726", "274", "lightson.png",         "walk.mp3",  "No",     "No",     "None",    "cavein"},
    {"stonecavescene",   "Lights Off",           "710", "274", "lightsoff.png",        "house.mp3", "No",     "No",     "None",    "None"},
    {"stonecavescene",   "Electric Box Unfixed", "120", "234", "electricbox.png",      "click.mp3", "No",     "No",     "None",    "electricbox"},
    {"stonecavescene",   "Bucket Handle",        "750", "370", "buckethandle.png",     "click.mp3", "Yes",    "No",     "Bucket",  "None"},
    {"stonecavescene",   "Stone Statue",         "405", "260", "stonestatue.png",      "click.mp3", "No",     "No",     "None",    "None"},
    {"stonecavescene",   "Rusty Bags",           "300", "100", "rustybags.png",        "click.mp3", "No",     "No",     "None",    "None"},
    {"electricboxscene", "Electric Box",         "375", "159", "electricboxscene.png", "click.mp3", "No",     "No",     "None",    "None"},
    {"electricboxscene", "Fuse Missing",         "375", "350", "fusemissing.png",      "click.mp3", "No",     "No",     "Fuse",    "None"},
};

// Star Pendant and the Mystery Box of the house's first scene name each other, so this late item
// leads back to the start. Star Pendant Hanging is a different object and opens nothing in this
// table.
constexpr SeedRow kCavetunnel[] = {
    // stage            objectName              x      y      image                  sound        clickable removable workableOn     openScene
    {"cavetunnelscene", "Cave End",             "350", "145", "caveend.png",         "click.mp3", "No",     "No",     "None",        "boatside"},
    {"cavetunnelscene", "Cave Lighting",        "395", "353", "cavelighting.png",    "click.mp3", "No",     "No",     "None",        "None"},
    {"cavetunnelscene", "Cave Statue",          "550", "250", "cavestatue.png",      "click.mp3", "No",     "No",     "Ladder",      "None"},
    {"cavetunnelscene", "Star Pendant Hanging", "541", "192", "starpendanthang.png", "click.mp3", "No",     "No",     "None",        "None"},
    {"cavestatuescene", "Star Pendant",         "375", "256", "starpendant.png",     "click.mp3", "Yes",    "No",     "Mystery Box", "None"},
};

// Fixed Wire and Broken Wire are two states at one centre, 607 by 403, and the broken one names
// "Duct Tape". Ignition names "Motor Boat Key", though the key's own row names "Motor Boat", so a
// pairing is not always the same two names seen from both sides.
constexpr SeedRow kBoatside[] = {
    // stage            objectName     x      y      image             sound        clickable removable workableOn        openScene
    {"boatsidescene",   "Motor Boat",  "480", "139", "boat.png",       "walk.mp3",  "No",     "No",     "None",           "insideboat"},
    {"boatsidescene",   "Ladder",      "575", "329", "ladder.png",     "click.mp3", "Yes",    "No",     "Cave Statue",    "None"},
    {"insideboatscene", "Ignition",    "624", "260", "ignition.png",   "click.mp3", "No",     "No",     "Motor Boat Key", "None"},
    {"insideboatscene", "Fixed Wire",  "607", "403", "fixedwire.png",  "click.mp3", "No",     "No",     "None",           "None"},
    {"insideboatscene", "Broken Wire", "607", "403", "brokenwire.png", "click.mp3", "No",     "No",     "Duct Tape",      "None"},
};

// Small Fuse lies close to Stone Man, 135 by 388 against 138 by 361, and both open "stoneman", so
// either leads to the same close-up.
constexpr SeedRow kDynamicfuse[] = {
    // stage            objectName    x      y      image            sound       clickable removable workableOn openScene
    {"darkjunglescene", "Small Fuse", "135", "388", "smallfuse.png", "walk.mp3", "No",     "No",     "None",    "stoneman"},
};

// The fixed box opens nothing, while Electric Box Unfixed in kStonecave opens "electricbox". Its
// centre is also its own, 116 by 248 instead of 120 by 234.
constexpr SeedRow kDynamicelectricbox[] = {
    // stage           objectName            x      y      image            sound        clickable removable workableOn openScene
    {"stonecavescene", "Electric Box Fixed", "116", "248", "fusefixed.png", "click.mp3", "No",     "No",     "None",    "None"},
};

// Star Pendant Hanging repeats the row of kCavetunnel with the same place and image, but opens
// "cavestatue" instead of "None". Stage and name do not tell the two rows apart; openScene does.
constexpr SeedRow kDynamicCave[] = {
    // stage            objectName              x      y      image                  sound        clickable removable workableOn openScene
    {"cavetunnelscene", "Ladder With Statue",   "534", "258", "ladderstatue.png",    "walk.mp3",  "No",     "No",     "None",    "cavestatue"},
    {"cavetunnelscene", "Star Pendant Hanging", "541", "192", "starpendanthang.png", "click.mp3", "No",     "No",     "None",    "cavestatue"},
};

// The eleventh value replaces the default message with "Motor Boat Started", and "boatleaving" is
// the text that follows.
constexpr SeedRow kDynamicBoatStart[] = {
    // stage            objectName      x      y      image              sound        clickable removable workableOn openScene objectMessage
    {"insideboatscene", "Key Inserted", "579", "303", "keyinserted.png", "click.mp3", "No",     "No",     "No",      "boatleaving", "Motor Boat Started"},
};

// Each dynamic area uses the folder of the area whose stage it adds to, as "dynamicfuse" does with
// "darkjungle". Names must differ from one another and from the house's, because findSeedArea
// stops at the first match.
constexpr SeedArea kAreas[] = {
    {"junglescene",        "images/objects/jungle/",     kJunglescene},
    {"darkjungle",         "images/objects/darkjungle/", kDarkjungle},
    {"welljungle",         "images/objects/welljungle/", kWelljungle},
    {"stonehouse",         "images/objects/stonehouse/", kStonehouse},
    {"stonecave",          "images/objects/stonecave/",  kStonecave},
    {"cavetunnel",         "images/objects/cavetunnel/", kCavetunnel},
    {"boatside",           "images/objects/boatside/",   kBoatside},
    {"dynamicfuse",        "images/objects/darkjungle/", kDynamicfuse},
    {"dynamicelectricbox", "images/objects/stonecave/",  kDynamicelectricbox},
    {"dynamicCave",        "images/objects/cavetunnel/", kDynamicCave},
    {"dynamicBoatStart",   "images/objects/boatside/",   kDynamicBoatStart},
};

// The twelve texts are told apart by position alone, since "2" occurs eight times; reordering them
// gives a different puzzle.
constexpr PuzzleSeed kTilePuzzle = {
    "Puzzle 1", {"2", "2", "1", "2", "2", "1", "2", "3", "2", "2", "2", "3"}};

// The number of rounds is the length of this array: a sixth text would make the span from
// wordPuzzleRounds six long with no other change here.
constexpr std::string_view kWordRounds[] = {"1", "2", "3", "4", "5"};
// clang-format on

}  // namespace

std::span<const SeedArea> islandAreas() {
    return kAreas;
}

// Returns a reference to the one constant, so nothing is copied and it may be kept for the whole
// run.
const PuzzleSeed& tilePuzzleSeed() {
    return kTilePuzzle;
}

std::span<const std::string_view> wordPuzzleRounds() {
    return kWordRounds;
}

// The comparison is exact and minds case: "dynamicCave" finds its area, "dynamiccave" gives null.
// So does a stage name that is no area name, such as "bedroomscene", where the area is "bedroom".
// Callers must check for null before using the result.
const SeedArea* findSeedArea(std::string_view function) {
    // The spans in this list are temporary, but they view the constant tables, so the address
    // returned still holds after the loop ends.
    for (auto areas : {houseAreas(), islandAreas()})
        for (const SeedArea& area : areas)
            if (area.function == function) return &area;
    return nullptr;
}

}  // namespace game
