/*
 * Holds the starting objects of the house scenes as compile-time tables of text. The row tables
 * are gathered in kAreas, which gives each a lookup name and an image folder, and houseAreas hands
 * out that list; findSeedArea in core/seed_island.cpp searches it before the island's. Rows refer
 * to one another by plain text across both files: workableOn as a rule carries the name of a
 * counterpart, openScene a text for what follows. No compiler check ties these texts together, so
 * a rename has to be made in all the rows that use the name.
 */
#include "core/seed_rows.h"

// The house and its front. One table per seed function, one line per object, rows of a stage in the
// order scenes see them. A row's objectMessage is "No Message" unless an eleventh value gives another.
// Every centre lies inside the 856 x 476 content area, so every object can be tapped.

namespace game {
namespace {

// clang-format off
constexpr SeedRow kScene1[] = {
    // stage                objectName            x      y      image                     sound             clickable removable workableOn      openScene
    {"scene1",              "Mystery Box Open",   "525", "425", "mysteryboxopen.png",     "walk.mp3",       "No",     "No",     "None",         "mysteryboxopen"},
    {"scene1",              "Mystery Box Close",  "525", "425", "mysteryboxclose.png",    "walk.mp3",       "No",     "No",     "None",         "mysteryboxclose"},
    {"scene1",              "Door Close",         "400", "390", "door.png",               "walk.mp3",       "No",     "No",     "None",         "door"},
    {"scene1",              "Number",             "700", "370", "board.png",              "click.mp3",      "No",     "No",     "None",         "None"},
    {"scene1",              "Tree",               "84",  "182", "tree.png",               "snap.mp3",       "No",     "No",     "None",         "None"},
    {"scene1",              "House",              "448", "162", "house.png",              "house.mp3",      "No",     "No",     "None",         "None"},
    {"mysteryboxscene",     "Mystery Box",        "300", "220", "mysteryboxclosebig.png", "drawerlock.mp3", "No",     "No",     "Star Pendant", "None"},
    {"mysteryboxscene",     "Mystery Box Opened", "300", "220", "mysteryboxopenbig.png",  "drawerlock.mp3", "No",     "No",     "No",           "mysteryboxopen"},
    {"mysteryboxopenscene", "Motor Boat Key",     "250", "360", "motorboatkeys.png",      "click.mp3",      "Yes",    "No",     "Motor Boat",   "None"},
    {"mysteryboxopenscene", "Map",                "530", "383", "map.png",                "click.mp3",      "Yes",    "No",     "Motor Boat",   "None"},
};

// A single row is still kept as an array, so that kAreas can list it in the same form as the
// larger tables. The capital B in "codeBox" is part of the text. The other code boxes of the house
// have texts of their own, "zoomCode" in the hall and "doorzoom" in the middle corridor, so the
// three cannot be mixed up.
constexpr SeedRow kScene2[] = {
    // stage   objectName     x      y      image          sound           clickable removable workableOn openScene
    {"scene2", "Locked Door", "415", "242", "bigdoor.png", "lockdoor.mp3", "No",     "No",     "None",    "codeBox"},
};

// Stage and objectName together are not a unique key here: scene3 has two rows named "Stand
// Clock", told apart by x (258 and 566) and by openScene ("clockLeft" and "clockRight"). "Left
// Stair" also stands in two stages with different results, "secondfloorleft" in scene3 and
// "secondfloor" in scene3leftclock. Code that looks a row up by name alone would take whichever
// comes first. The "None" in the eleventh column is a message text of its own and not the default
// "No Message".
constexpr SeedRow kHall[] = {
    // stage             objectName        x      y      image                sound              clickable removable workableOn  openScene objectMessage
    {"scene3",           "Door Open",      "45",  "252", "dooropen.png",      "footstep.mp3",    "No",     "No",     "None",     "dinningroom"},
    {"scene3",           "Door Close",     "45",  "252", "doorclose.png",     "slidingdoor.mp3", "No",     "Yes",    "None",     "None"},
    {"scene3",           "Left Stair",     "180", "234", "stairs.png",        "footstep.mp3",    "No",     "No",     "None",     "secondfloorleft",  "None"},
    {"scene3",           "Right Stair",    "640", "234", "stairs.png",        "footstep.mp3",    "No",     "No",     "None",     "secondfloorright", "None"},
    {"scene3",           "Table",          "415", "280", "table.png",         "footstep.mp3",    "No",     "No",     "None",     "table"},
    {"scene3",           "Painting",       "420", "216", "painting.png",      "footstep.mp3",    "No",     "No",     "None",     "painting"},
    {"scene3",           "Cabin",          "740", "280", "cabin.png",         "footstep.mp3",    "No",     "No",     "None",     "cabin"},
    {"scene3",           "Stand Clock",    "258", "239", "clock.png",         "footstep.mp3",    "No",     "No",     "None",     "clockLeft"},
    {"scene3",           "Stand Clock",    "566", "239", "clock.png",         "footstep.mp3",    "No",     "No",     "None",     "clockRight"},
    {"scene3table",      "Vase",           "390", "314", "vase.png",          "click.mp3",       "No",     "No",     "Roses",    "None"},
    {"scene3table",      "Ancient Box",    "175", "340", "ancientbox.png",    "click.mp3",       "No",     "No",     "None",     "None"},
    {"scene3table",      "Red Gemstone",   "167", "335", "redjewel.png",      "click.mp3",       "Yes",    "No",     "Eyes",     "None"},
    {"scene3painting",   "Painting Scene", "430", "268", "paintingscene.png", "click.mp3",       "No",     "No",     "None",     "None"},
    {"scene3cabin",      "Cabin Scene",    "400", "340", "cabinscene.png",    "cabinlocked.mp3", "No",     "No",     "None",     "None"},
    {"scene3cabin",      "Code Box",       "400", "345", "codebox.png",       "click.mp3",       "No",     "No",     "None",     "zoomCode"},
    {"scene3cabin",      "Owl Statue",     "400", "356", "owlstatue.png",     "click.mp3",       "Yes",    "No",     "Owl Base", "None"},
    {"scene3leftclock",  "Left Clock",     "420", "280", "clockscene.png",    "click.mp3",       "No",     "No",     "None",     "None"},
    {"scene3leftclock",  "Left Stair",     "140", "234", "clockstair.png",    "footstep.mp3",    "No",     "No",     "None",     "secondfloor",      "None"},
    {"scene3rightclock", "Right Clock",    "455", "290", "clockscene.png",    "click.mp3",       "No",     "No",     "None",     "None"},
    {"scene3rightclock", "Right Stair",    "720", "234", "clockstair.png",    "footstep.mp3",    "No",     "No",     "None",     "secondfloor"},
};

// The open and the closed door have the same centre, 570 by 310, because they are two states of
// one door; move both rows together or the door jumps when its state changes. Door Close is
// removable here, as it is in the hall, the bedroom and the dinning room, and those four rows also
// share slidingdoor.mp3. They are the only rows of the house with "Yes" in that column.
constexpr SeedRow kRightcorridor[] = {
    // stage               objectName    x      y      image             sound              clickable removable workableOn openScene
    {"rightcorridorscene", "Door Open",  "570", "310", "rdooropen.png",  "footstep.mp3",    "No",     "No",     "None",    "bedroom"},
    {"rightcorridorscene", "Door Close", "570", "310", "rdoorclose.png", "slidingdoor.mp3", "No",     "Yes",    "None",    "None"},
    {"rightcorridorscene", "Mid Door",   "70",  "234", "middoor.png",    "footstep.mp3",    "No",     "No",     "None",    "midcorridor"},
};

// The passages mirror those of the side corridors. Right Side stands at x 760 and opens
// "rightcorridorscene", where the way back, Mid Door, stands at x 70; Left Side stands at 70 and
// its way back in the left corridor at 760. All four rows have y 234 and middoor.png, so a change
// to one position or to that image concerns the three corridor tables together. Here openScene
// carries full stage names, while the way back is written "midcorridor", without the ending of the
// stage "midcorridorscene".
constexpr SeedRow kMidcorridor[] = {
    // stage             objectName    x      y      image            sound              clickable removable workableOn openScene
    {"midcorridorscene", "Left Side",  "70",  "234", "middoor.png",   "footstep.mp3",    "No",     "No",     "None",    "leftcorridorscene"},
    {"midcorridorscene", "Right Side", "760", "234", "middoor.png",   "footstep.mp3",    "No",     "No",     "None",    "rightcorridorscene"},
    {"midcorridorscene", "Table Pot",  "580", "256", "tablepot.png",  "click.mp3",       "No",     "No",     "None",    "None"},
    {"midcorridorscene", "Close Door", "410", "190", "closedoor.png", "cabinlocked.mp3", "No",     "No",     "None",    "None"},
    {"midcorridorscene", "Code Box",   "475", "176", "codebox.png",   "click.mp3",       "No",     "No",     "None",    "doorzoom"},
};

// This table covers the room and the close-ups of its boxes, and much of it pairs with other
// tables. Rusty Box names "Rusty Key", and the key's row in dinningscenebonsy names "Rusty Box" in
// return. Cube System pairs with the Golden Cube of the bedroom drawer, Flower Base with the
// Flower Impression at the bedroom mirror, Hammer with Planks and Paint Brush with Dirt on the
// island. Changing one of these names means changing the partner's workableOn too. Wall Box and
// Power Box share the centre 530 by 204 but open different texts, "wallbox" and "powerbox".
constexpr SeedRow kStoreroom[] = {
    // stage            objectName        x      y      image                   sound              clickable removable workableOn           openScene objectMessage
    {"storeroomscene",  "Basket",         "70",  "337", "basket.png",           "click.mp3",       "No",     "No",     "None",              "None"},
    {"storeroomscene",  "Double Box",     "200", "300", "doublebox.png",        "footstep.mp3",    "No",     "No",     "None",              "doublebox"},
    {"storeroomscene",  "Long Cabin",     "314", "234", "longcabin.png",        "cabinlocked.mp3", "No",     "No",     "None",              "None"},
    {"storeroomscene",  "Wall Box",       "530", "204", "wallbox.png",          "footstep.mp3",    "No",     "No",     "None",              "wallbox"},
    {"storeroomscene",  "Power Box",      "530", "204", "midbox.png",           "footstep.mp3",    "No",     "No",     "None",              "powerbox"},
    {"storeroomscene",  "Mid Box",        "457", "360", "midbox.png",           "footstep.mp3",    "No",     "No",     "None",              "midbox"},
    {"storeroomscene",  "Right Box",      "780", "374", "rightbox.png",         "footstep.mp3",    "No",     "No",     "None",              "rightbox"},
    {"storeroomscene",  "Fan",            "620", "299", "fan.png",              "click.mp3",       "No",     "No",     "None",              "None",      "No Message "},
    {"doubleboxscene",  "Cube System",    "357", "268", "doubleboxscene.png",   "drawerlock.mp3",  "No",     "No",     "Golden Cube",       "None"},
    {"doubleboxscene",  "Paint Brush",    "379", "323", "paintbrush.png",       "click.mp3",       "Yes",    "No",     "Dirt",              "None"},
    {"cabinstorescene", "Jungle View",    "427", "236", "jungleview.png",       "ladder.mp3",      "No",     "No",     "None",              "jungle"},
    {"cabinstorescene", "Teddy Bear",     "309", "414", "teddy.png",            "click.mp3",       "No",     "No",     "None",              "None"},
    {"wallboxscene",    "Wall Box Scene", "425", "285", "doubleboxscene.png",   "cabinlocked.mp3", "No",     "No",     "None",              "None"},
    {"wallboxscene",    "Panel Box",      "421", "196", "wallboxplanklock.png", "click.mp3",       "No",     "No",     "Sharp Knife",       "None"},
    {"midboxscene",     "Mid Box Scene",  "355", "275", "midboxscene.png",      "drawerlock.mp3",  "No",     "No",     "None",              "None"},
    {"midboxscene",     "Flower Base",    "365", "303", "flowerbase.png",       "click.mp3",       "Yes",    "No",     "Flower Impression", "None"},
    {"rightboxscene",   "Rusty Box",      "372", "334", "rightboxscene.png",    "drawerlock.mp3",  "No",     "No",     "Rusty Key",         "None"},
    {"rightboxscene",   "Hammer",         "390", "279", "hammer.png",           "click.mp3",       "Yes",    "No",     "Planks",            "None"},
};

// Unlike the right corridor's door, this Door Close is not removable and names a counterpart,
// "L-Key", which lies in puzzleboxscene on the island. Its sound is cabinlocked.mp3 in place of
// slidingdoor.mp3. Both door rows keep the centre 805 by 313 and must move together.
constexpr SeedRow kLeftcorridor[] = {
    // stage              objectName    x      y      image             sound              clickable removable workableOn openScene
    {"leftcorridorscene", "Door Open",  "805", "313", "ldooropen.png",  "footstep.mp3",    "No",     "No",     "None",    "study"},
    {"leftcorridorscene", "Door Close", "805", "313", "ldoorclose.png", "cabinlocked.mp3", "No",     "No",     "L-Key",   "None"},
    {"leftcorridorscene", "Mid Door",   "760", "234", "middoor.png",    "footstep.mp3",    "No",     "No",     "None",    "midcorridor"},
};

// The room goes by several texts: the area is "studyroom", the stages start with "studyscene", the
// image folder is "study" and the corridor door opens "study". They serve different columns, so
// one cannot stand in for another. Duct Tape is the item to take from here; its counterpart,
// Broken Wire, is in insideboatscene, in the island's tables.
constexpr SeedRow kStudyroom[] = {
    // stage            objectName     x      y      image             sound           clickable removable workableOn     openScene
    {"studyscene",      "Book Shelf",  "110", "329", "bookshelf.png",  "click.mp3",    "No",     "No",     "None",        "None"},
    {"studyscene",      "Book Cabin",  "298", "320", "bookcabin.png",  "click.mp3",    "No",     "No",     "None",        "None"},
    {"studyscene",      "Study Table", "480", "322", "studytable.png", "footstep.mp3", "No",     "No",     "None",        "studytable"},
    {"studyscenetable", "Photo Frame", "60",  "234", "photoframe.png", "click.mp3",    "No",     "No",     "None",        "None"},
    {"studyscenetable", "Code Block",  "370", "314", "codeblock.png",  "click.mp3",    "No",     "No",     "None",        "None"},
    {"studyscenetable", "Duct Tape",   "384", "190", "tape.png",       "click.mp3",    "Yes",    "No",     "Broken Wire", "None"},
};

// The Painting row opens "painting", the same text as the hall's Painting, yet the close-ups are
// two stages, bedpaintingscene here and scene3painting there. The text alone therefore does not
// tell which one is meant; the stage it was opened from has to be known as well. "Drawer" likewise
// names both the furniture in bedroomscene and its close-up in bedroomdrawerscene, where Golden
// Cube lies.
constexpr SeedRow kBedroom[] = {
    // stage               objectName           x      y      image                   sound              clickable removable workableOn     openScene
    {"bedroomscene",       "Door Open",         "670", "305", "dooropen.png",         "footstep.mp3",    "No",     "No",     "None",        "bathroom"},
    {"bedroomscene",       "Door Close",        "670", "305", "doorclose.png",        "slidingdoor.mp3", "No",     "Yes",    "None",        "None"},
    {"bedroomscene",       "Mirror Table",      "165", "290", "mirror.png",           "footstep.mp3",    "No",     "No",     "None",        "mirror"},
    {"bedroomscene",       "Drawer",            "300", "304", "drawer.png",           "footstep.mp3",    "No",     "No",     "None",        "drawer"},
    {"bedroomscene",       "Drawer 2",          "520", "304", "drawer.png",           "click.mp3",       "No",     "No",     "None",        "None"},
    {"bedroomscene",       "Painting",          "410", "223", "painting.png",         "click.mp3",       "No",     "No",     "None",        "painting"},
    {"bedroommirrorscene", "Flower Impression", "457", "340", "flowerimpression.png", "click.mp3",       "No",     "No",     "Flower Base", "None"},
    {"bedroomdrawerscene", "Drawer",            "358", "323", "drawerscene.png",      "drawerlock.mp3",  "No",     "No",     "None",        "None"},
    {"bedroomdrawerscene", "Golden Cube",       "357", "335", "goldencube.png",       "click.mp3",       "Yes",    "No",     "Cube System", "None"},
    {"bedpaintingscene",   "Painting Scene",    "420", "232", "paintingscene.png",    "click.mp3",       "No",     "No",     "None",        "None"},
};

// Silver Key and Box share the centre 420 by 124 in bathboxscene, and the key comes first, whereas
// in the bedroom drawer the container's row comes before its item. Since scenes see rows in table
// order, sorting or regrouping these two would change which one they meet first. The key's
// counterpart is the Locked Almirah in dinningscenealmirah.
constexpr SeedRow kBathroom[] = {
    // stage               objectName       x      y      image               sound             clickable removable workableOn        openScene
    {"bathroomscene",      "Door",          "44",  "292", "door.png",         "footstep.mp3",   "No",     "No",     "None",           "bedroom"},
    {"bathroomscene",      "Box",           "450", "255", "bathbox.png",      "footstep.mp3",   "No",     "No",     "None",           "bathbox"},
    {"bathroomscene",      "Washbasin",     "590", "375", "washbasin.png",    "click.mp3",      "No",     "No",     "None",           "None"},
    {"bathroomscene",      "Towel",         "705", "292", "towelscene.png",   "footstep.mp3",   "No",     "No",     "None",           "towel"},
    {"bathboxscene",       "Silver Key",    "420", "124", "silverkey.png",    "click.mp3",      "Yes",    "No",     "Locked Almirah", "None"},
    {"bathboxscene",       "Box",           "420", "124", "bathboxscene.png", "drawerlock.mp3", "No",     "No",     "None",           "None"},
    {"bathroomscenetowel", "Towel Numbers", "450", "280", "towel.png",        "click.mp3",      "No",     "No",     "None",           "None"},
};

// "Bonsy Tree" stands in three stages, once in each, so a lookup by that name needs the stage too.
// The spelling "dinning" runs through the area name, the image folder and the stages, and
// "dinningroom" is also what the hall's open door carries; the texts are compared as written, so a
// new spelling in one place would cut it off from the others. Coordinates are text as well: "70"
// sorts after "530" as a string, so x and y have to be converted before they are compared or
// added.
constexpr SeedRow kDinningroom[] = {
    // stage                objectName        x      y      image               sound              clickable removable workableOn    openScene objectMessage
    {"dinningscene",        "Door Open",      "530", "270", "dooropen.png",     "footstep.mp3",    "No",     "No",     "None",       "kitchen"},
    {"dinningscene",        "Door Close",     "530", "270", "doorclose.png",    "slidingdoor.mp3", "No",     "Yes",    "None",       "None"},
    {"dinningscene",        "Almirah",        "70",  "318", "almirah.png",      "footstep.mp3",    "No",     "No",     "None",       "almirah"},
    {"dinningscene",        "Bonsy Tree",     "210", "300", "bontree.png",      "footstep.mp3",    "No",     "No",     "None",       "bontree",   ""},
    {"dinningscene",        "Table",          "400", "355", "dinnertable.png",  "click.mp3",       "No",     "No",     "None",       "None"},
    {"dinningscene",        "Hall Door",      "770", "300", "halldoor.png",     "footstep.mp3",    "No",     "No",     "None",       "hallscene"},
    {"dinningscenealmirah", "Locked Almirah", "470", "255", "almirahscene.png", "cabinlocked.mp3", "No",     "No",     "Silver Key", "None"},
    {"dinningscenealmirah", "Window",         "655", "70",  "window.png",       "wind.mp3",        "No",     "No",     "None",       "None"},
    {"dinningscenealmirah", "Flashlight",     "475", "314", "torch.png",        "click.mp3",       "Yes",    "No",     "Darkness",   "None"},
    {"dinningscenealmirah", "Bonsy Tree",     "780", "280", "window.png",       "footstep.mp3",    "No",     "No",     "None",       "bonsytree", ""},
    {"dinningscenebonsy",   "Bonsy Tree",     "450", "248", "bontreescene.png", "click.mp3",       "No",     "No",     "None",       "None"},
    {"dinningscenebonsy",   "Rusty Key",      "290", "317", "rustykey.png",     "click.mp3",       "Yes",    "No",     "Rusty Box",  "None"},
};

// A pairing may stand on one side only. Sharp Knife has "None" in workableOn, while the Panel Box
// of wallboxscene names "Sharp Knife", so reading the item's row alone would miss it. Bucket names
// "Bucket Handle", which lies in stonecavescene and names "Bucket" in return, and the island's
// well in stonewellscene names "Bucket" too. Rows with clickable "Yes", such as the knife, have
// "None" in openScene throughout the house.
constexpr SeedRow kKitchen[] = {
    // stage                objectName      x      y      image              sound           clickable removable workableOn       openScene
    {"kitchenscene",        "Counter",      "300", "317", "counter.png",     "footstep.mp3", "No",     "No",     "None",          "counter"},
    {"kitchenscene",        "Window",       "40",  "200", "window.png",      "wind.mp3",     "No",     "No",     "None",          "None"},
    {"kitchenscene",        "Fridge",       "492", "304", "fridge.png",      "footstep.mp3", "No",     "No",     "None",          "fridge"},
    {"kitchenscenecounter", "Sharp Knife",  "805", "274", "knife.png",       "click.mp3",    "Yes",    "No",     "None",          "None"},
    {"kitchenscenecounter", "Vegetables",   "200", "270", "vegetables.png",  "click.mp3",    "No",     "No",     "None",          "None"},
    {"kitchenscenecounter", "Bucket",       "746", "244", "bucket.png",      "click.mp3",    "No",     "No",     "Bucket Handle", "None"},
    {"fridgescene",         "Fridge Scene", "400", "270", "fridgescene.png", "click.mp3",    "No",     "No",     "None",          "None"},
};

// The row belongs to stage "scene1", but sits in an area of its own, so that looking up "scene1"
// yields the closed door without the open one. Both doors have the centre 400 by 390. What differs
// is openScene: "door" for the closed one and "hall" here.
constexpr SeedRow kDynamicscene1[] = {
    // stage   objectName   x      y      image           sound       clickable removable workableOn openScene
    {"scene1", "Door Open", "400", "390", "dooropen.png", "walk.mp3", "No",     "No",     "None",    "hall"},
};

// The first text is the name findSeedArea compares, the second the folder of the area's images,
// the third its rows. Rows carry bare file names, so the folder has to suit the whole table: the
// three corridors share one folder and with it middoor.png, and "dynamicscene1" uses the folder of
// "scene1" because its row belongs to that scene. A new table needs a line here, or neither
// houseAreas nor findSeedArea will reach it. The list must stay below the tables it names.
constexpr SeedArea kAreas[] = {
    {"scene1",        "images/objects/scene1/",   kScene1},
    {"scene2",        "images/objects/scene2/",   kScene2},
    {"hall",          "images/objects/hall/",     kHall},
    {"rightcorridor", "images/objects/corridor/", kRightcorridor},
    {"midcorridor",   "images/objects/corridor/", kMidcorridor},
    {"storeroom",     "images/objects/store/",    kStoreroom},
    {"leftcorridor",  "images/objects/corridor/", kLeftcorridor},
    {"studyroom",     "images/objects/study/",    kStudyroom},
    {"bedroom",       "images/objects/bedroom/",  kBedroom},
    {"bathroom",      "images/objects/bathroom/", kBathroom},
    {"dinningroom",   "images/objects/dinning/",  kDinningroom},
    {"kitchen",       "images/objects/kitchen/",  kKitchen},
    {"dynamicscene1", "images/objects/scene1/",   kDynamicscene1},
};
// clang-format on

}  // namespace

// The span views kAreas itself and takes its length from the array, so a new area needs no count
// to be changed. The array lasts for the whole run, which lets callers keep the span or pointers
// to its elements.
std::span<const SeedArea> houseAreas() {
    return kAreas;
}

}  // namespace game
