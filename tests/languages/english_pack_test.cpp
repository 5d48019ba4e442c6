/*
 * Pins the English pack down text by text. One table lists each key with its operation and text,
 * another the lists that random draws choose from, and the tests run both against a pack built
 * from the default language's record. The keyed table serves twice: for the answers themselves,
 * and for the order in which the pack holds its keys. Further tests cover keys that must go
 * unanswered, the progress text computed from its key, the list sizes and the story. A change to
 * an English text, key or order therefore has to be made in these tables too.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "languages/language_pack.h"
#include "languages/language_record.h"
#include "tests/languages/pack_conformance.h"

namespace game {
namespace {

// One question to the pack and its expected answer. The same type serves the table of known texts
// and the list of misses, where the text is a null pointer because no answer is expected.
struct KeyedCase {
    // Called as operation(pack, key). It takes both a pointer to a LanguagePack member and what
    // roomList returns for a room, so rooms and plain operations can stand in one table.
    testing::KeyedAnswer operation;
    // More than a label for failure messages: the order test groups rows by this name and looks
    // the groups up by the operation name of each keyed list, so the spelling must match exactly.
    const char* operationName;
    const char* key;
    // An empty string means that the pack answers with an empty text, which is not the same as no
    // answer. Null stands only in the list of misses, whose loop does not read this field;
    // building a std::string from it would be undefined.
    const char* text;
};

// Every key of every keyed operation with its English text, in the order of comparison.
const std::vector<KeyedCase> kEnglishTexts = {
    {&LanguagePack::getObjectNames, "getObjectNames", "Rusty Key", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Flashlight", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Sharp Knife", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Bucket", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Red Gemstone", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Owl Statue", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Duct Tape", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Golden Cube", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Silver Key", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Flower Base", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Paint Brush", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Hammer", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "L-Key", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Blue Gemstone", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Fuse", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Roses", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Bucket Handle", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Star Pendant", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Ladder", ""},
    {&LanguagePack::getObjectNames, "getObjectNames", "Motor Boat Key", ""},
    {&LanguagePack::helpMessages, "helpMessages", "Help Message 1",
     "Tap The Home Button To Access Audio Controls And Select Different Languages Under Options"},
    {&LanguagePack::helpMessages, "helpMessages", "Help Message 2",
     "Tap On Areas Of Interest To Collect Helpful Guides And Items"},
    {&LanguagePack::helpMessages, "helpMessages", "Help Message 3",
     "Tap To Open Or Close The Inventory Box. Open It To Access Your Inventory, Adventure Diary & Memory "
     "Map"},
    {&LanguagePack::helpMessages, "helpMessages", "Help Message 4",
     "Tap The Adventure Diary To Access Important Information That You've Collected Throughout The Game"},
    {&LanguagePack::helpMessages, "helpMessages", "Help Message 5",
     "Tap On Items In Your Inventory Box To Select And Use Them In The Game"},
    {&LanguagePack::helpMessages, "helpMessages", "Help Message 6",
     "Tap In The Direction You Wish To Move. Tap On The Back Arrow To Move Backwards"},
    {&LanguagePack::successMessages, "successMessages", "Mystery Box Opened", "You Unlocked The Chest"},
    {&LanguagePack::successMessages, "successMessages", "House Door Opened",
     "Woah! Never Judge A Wendrel By Its Exterior Appearance"},
    {&LanguagePack::successMessages, "successMessages", "Ancient Box Unlocked",
     "Oh! This Gemstone Sparkle Up My Eyes"},
    {&LanguagePack::successMessages, "successMessages", "Owl Statue Cabin Opened",
     "I Am Startled To See The Statue There"},
    {&LanguagePack::successMessages, "successMessages", "Dinning Room Almirah Opened",
     "You Unlocked The Closet"},
    {&LanguagePack::successMessages, "successMessages", "Bucket Fixed", "Handle Attached To The Bucket"},
    {&LanguagePack::successMessages, "successMessages", "Mid Corridor Door", "Way To Store Room Is Open Now"},
    {&LanguagePack::successMessages, "successMessages", "Study Room Door", "Door Opened"},
    {&LanguagePack::successMessages, "successMessages", "Bed Drawer Opened",
     "Let's See What's Inside The Drawer"},
    {&LanguagePack::successMessages, "successMessages", "Bathroom Panel", "You Correctly Matched The Rails"},
    {&LanguagePack::successMessages, "successMessages", "Store Room Dice Box",
     "Inside There Is A Paintbrush"},
    {&LanguagePack::successMessages, "successMessages", "Store Room Long Cabin",
     "This Seems To Be The Way To The Backyard"},
    {&LanguagePack::successMessages, "successMessages", "Sharp Knife Message",
     "You Cut The String With A Knife"},
    {&LanguagePack::successMessages, "successMessages", "Animal Logic Box",
     "The Wooden Box Opens With The Correct Sequence"},
    {&LanguagePack::successMessages, "successMessages", "Store Room Rusty Box",
     "You Opened An Old Box With A Rusty Key"},
    {&LanguagePack::successMessages, "successMessages", "Planks Smashed", "You Pounded The Wooden Planks"},
    {&LanguagePack::successMessages, "successMessages", "Esoteric Symbols",
     "Esoteric Symbols Engraved Inside The Trunk Of A Tree"},
    {&LanguagePack::successMessages, "successMessages", "Jungle Owl Statue", "You Can Move Forward"},
    {&LanguagePack::successMessages, "successMessages", "Red Gemstone Missing", "Red Gem Is Missing"},
    {&LanguagePack::successMessages, "successMessages", "Blue Gemstone Missing", "Blue Gem Is Missing"},
    {&LanguagePack::successMessages, "successMessages", "Mouth Opened",
     "I Knew There Could Be Something In Its Mouth"},
    {&LanguagePack::successMessages, "successMessages", "Candle Oil Painting",
     "This Art Was Covered With Dust"},
    {&LanguagePack::successMessages, "successMessages", "Bucket Into The Well",
     "You Throw The Bucket Into The Water"},
    {&LanguagePack::successMessages, "successMessages", "Fuse Fixed", "A Fuse Is Fixed. You Lit The Cave"},
    {&LanguagePack::successMessages, "successMessages", "Ladder Placed", "Now You Can Get A Shiny Pendant"},
    {&LanguagePack::successMessages, "successMessages", "Symbol Match", "You Matched The Characters"},
    {&LanguagePack::successMessages, "successMessages", "Symbol Mismatch", "You Mismatched The Characters"},
    {&LanguagePack::successMessages, "successMessages", "Buttons Locked",
     "Buttons Don't Work. I Guess I Overlooked Something Behind"},
    {&LanguagePack::successMessages, "successMessages", "Wires Fixed",
     "You Repaired The Wires With Duct Tape"},
    {&LanguagePack::successMessages, "successMessages", "Key Inserted", "Tap The Key To Start The Engine"},
    {&LanguagePack::successMessages, "successMessages", "Map Missing Message",
     "It Seems Like You're Leaving Something Behind"},
    {&LanguagePack::successMessages, "successMessages", "The End", "You Started The Boat"},
    {&LanguagePack::successMessages, "successMessages", "Voice", "But Suddenly You Hear A Voice"},
    {&LanguagePack::successMessages, "successMessages", "Mom Voice",
     "Wake Up Son, Wake Up. Just Get Up, You're Getting Late. Come Outta Your Dreams"},
    {&LanguagePack::successMessages, "successMessages", "Boy Voice",
     "Oh Mom! You Interrupted My Dream. This Mystery Remained Unsolved"},
    {&LanguagePack::successMessages, "successMessages", "Continued", "To Be Continued..."},
    {testing::roomList("langScene1"), "langScene1", "Number", "Welcome To Wendrel No 805"},
    {testing::roomList("langScene1"), "langScene1", "Tree", "Such A Huge Spooky Tree"},
    {testing::roomList("langScene1"), "langScene1", "House", "This Wendrel Might Be Full Of Mysteries"},
    {testing::roomList("langScene1"), "langScene1", "Mystery Box", "Star Impression Is Set Into The Box"},
    {testing::roomList("langScene1"), "langScene1", "Motor Boat Key", "You Picked Up A Motorboat Key"},
    {testing::roomList("langScene1"), "langScene1", "Map", "You Have Added This Map To Your Adventure Diary"},
    {testing::roomList("langScene2"), "langScene2", "Locked Door", "This Door Is Secure With A Passcode"},
    {testing::roomList("langHallScene"), "langHallScene", "Door Close", "Dining Room Door Opened"},
    {testing::roomList("langHallScene"), "langHallScene", "Vase", "A Small Empty Flower Vase"},
    {testing::roomList("langHallScene"), "langHallScene", "Ancient Box",
     "An Antique Jewel Box Besides An Empty Small Flower Vase"},
    {testing::roomList("langHallScene"), "langHallScene", "Red Gemstone", "You Picked Up The Red Gemstone"},
    {testing::roomList("langHallScene"), "langHallScene", "Cabin Scene",
     "A Pattern Is Required To Unlock It"},
    {testing::roomList("langHallScene"), "langHallScene", "Owl Statue", "Why Is An Owl Statue Placed Here?"},
    {testing::roomList("langHallScene"), "langHallScene", "Painting Scene", "This Picture Gives A Message."},
    {testing::roomList("langHallScene"), "langHallScene", "Left Clock", "What Does These Colors Predict"},
    {testing::roomList("langHallScene"), "langHallScene", "Right Clock", "What Does These Colors Predict"},
    {testing::roomList("langDinningScene"), "langDinningScene", "Door Close", "Kitchen Door Opened"},
    {testing::roomList("langDinningScene"), "langDinningScene", "Table", "I Am Not Hungry"},
    {testing::roomList("langDinningScene"), "langDinningScene", "Locked Almirah",
     "I Need A Key To Unlock The Silver Plated Lock"},
    {testing::roomList("langDinningScene"), "langDinningScene", "Window", "Oh! It's Thundering Outside"},
    {testing::roomList("langDinningScene"), "langDinningScene", "Flashlight", "A Useful Flashlight"},
    {testing::roomList("langDinningScene"), "langDinningScene", "Bonsy Tree",
     "What A Beautiful Bonsai Tree!"},
    {testing::roomList("langDinningScene"), "langDinningScene", "Rusty Key", "It's An Old Rusty Key"},
    {testing::roomList("langKitchenScene"), "langKitchenScene", "Sharp Knife", "A Very Sharp Knife"},
    {testing::roomList("langKitchenScene"), "langKitchenScene", "Vegetables",
     "The Expert May Have Chopped These Veggies"},
    {testing::roomList("langKitchenScene"), "langKitchenScene", "Bucket", "Its Handle Is Missing"},
    {testing::roomList("langKitchenScene"), "langKitchenScene", "Window",
     "Cool Breeze Entering Through The Window"},
    {testing::roomList("langKitchenScene"), "langKitchenScene", "Fridge Scene",
     "Strange! For What Purpose Are These Things Placed There?"},
    {testing::roomList("langRightCorridorScene"), "langRightCorridorScene", "Door Close",
     "Bedroom Door Opened"},
    {testing::roomList("langBedroomScene"), "langBedroomScene", "Door Close", "Bathroom Door Opened"},
    {testing::roomList("langBedroomScene"), "langBedroomScene", "Flower Impression",
     "A Flower Impression Set Into The Dresser"},
    {testing::roomList("langBedroomScene"), "langBedroomScene", "Drawer", "This Drawer Is Locked"},
    {testing::roomList("langBedroomScene"), "langBedroomScene", "Golden Cube", "I Know Where To Put It"},
    {testing::roomList("langBedroomScene"), "langBedroomScene", "Drawer 2", "A Drawer"},
    {testing::roomList("langBedroomScene"), "langBedroomScene", "Painting Scene",
     "Wow! What A Beautiful Piece Of Artwork"},
    {testing::roomList("langBathroomScene"), "langBathroomScene", "Washbasin", "A Clean Washbasin"},
    {testing::roomList("langBathroomScene"), "langBathroomScene", "Silver Key",
     "You Take A Silver Plated Key"},
    {testing::roomList("langBathroomScene"), "langBathroomScene", "Box", "A Locked Panel"},
    {testing::roomList("langBathroomScene"), "langBathroomScene", "Towel Numbers",
     "Why Are Colored Stickers Sewn On The Towel"},
    {testing::roomList("langMidCorridorScene"), "langMidCorridorScene", "Table Pot",
     "A Beautiful Flower Pot"},
    {testing::roomList("langMidCorridorScene"), "langMidCorridorScene", "Close Door",
     "I Need A Color Code To Unlock This Door"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Basket", "The Cart Is Empty"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Cube System",
     "Something Is Missing Here"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Paint Brush",
     "You Picked Up A Paint Brush"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Long Cabin",
     "There Must Be Something Behind This"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Teddy Bear", "Dusty Teddy Bear"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Wall Box Scene", "Its Locked"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Panel Box",
     "This Panel Is Tied With String"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Mid Box Scene",
     "These Patterns Symbolizes Something"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Flower Base",
     "You Picked Up A Flower Base"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Rusty Box",
     "An Old Box With A Rusty Lock"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Hammer",
     "A Hammer! I Can Pound Something With It"},
    {testing::roomList("langStoreRoomScene"), "langStoreRoomScene", "Fan",
     "Seems Like It Hasn't Been Used For A Long Time"},
    {testing::roomList("langJungleScene"), "langJungleScene", "Darkness",
     "Too Dark To Look Inside The Tree Trunk"},
    {testing::roomList("langJungleScene"), "langJungleScene", "Blue Gemstone",
     "You Found A Rare Blue Gemstone"},
    {testing::roomList("langJungleScene"), "langJungleScene", "Planks",
     "What's Shining Beneath The Wooden Planks"},
    {testing::roomList("langJungleScene"), "langJungleScene", "L-Key", "You Picked Up An Allen Key"},
    {testing::roomList("langDarkJungleScene"), "langDarkJungleScene", "Owl Base",
     "There Is An Open Space On The Stone Pedestal"},
    {testing::roomList("langDarkJungleScene"), "langDarkJungleScene", "Mid Statue",
     "This Way Is Blocked By The Statue Guard"},
    {testing::roomList("langDarkJungleScene"), "langDarkJungleScene", "Eyes",
     "The Statue Appears Incomplete"},
    {testing::roomList("langDarkJungleScene"), "langDarkJungleScene", "Green Gemstone",
     "Green Gemstone Is Fixed Into Its Forehead"},
    {testing::roomList("langDarkJungleScene"), "langDarkJungleScene", "Mouth Shut",
     "There Might Be Something Hidden In Its Mouth"},
    {testing::roomList("langDarkJungleScene"), "langDarkJungleScene", "Fuse", "You Take An Electrical Fuse"},
    {testing::roomList("langWellJungleScene"), "langWellJungleScene", "Well",
     "Roses Are Floating Down There. I Need Something To Pick Them Up"},
    {testing::roomList("langWellJungleScene"), "langWellJungleScene", "Roses", "You Got The Red Roses"},
    {testing::roomList("langWellJungleScene"), "langWellJungleScene", "Dirt",
     "Lots Of Dust Covering This Huge Rock"},
    {testing::roomList("langStoneHouseScene"), "langStoneHouseScene", "Close Door", "Door Is Locked"},
    {testing::roomList("langStoneHouseScene"), "langStoneHouseScene", "Windows", "What's Inside?"},
    {testing::roomList("langStoneHouseScene"), "langStoneHouseScene", "Extra Way",
     "No Other Way Out Of This Place"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Open Door",
     "A Way To The Cave Is Opened"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Lights Off",
     "No Lights Inside The Cave. Let's Fix The Power Supply"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Electric Box",
     "This Board Controls The Electricity Of The Cave"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Fuse Missing", "A Fuse Is Missing"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Bucket Handle",
     "Rope Tied To Bucket Handle"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Stone Statue",
     "A Beautiful Piece Of Artwork"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Rusty Bags", "Lots Of Hanging Sacks"},
    {testing::roomList("langStoneCaveScene"), "langStoneCaveScene", "Electric Box Fixed",
     "Fuse Fixed. The Cave Is Lit"},
    {testing::roomList("langCaveTunnelScene"), "langCaveTunnelScene", "Cave Lighting",
     "These Lights Are So Glowing"},
    {testing::roomList("langCaveTunnelScene"), "langCaveTunnelScene", "Cave Statue",
     "A Tall Statue Wearing A Shiny Pendant But I Can't Reach There"},
    {testing::roomList("langCaveTunnelScene"), "langCaveTunnelScene", "Star Pendant Hanging",
     "A Glowing Star Pendant"},
    {testing::roomList("langCaveTunnelScene"), "langCaveTunnelScene", "Star Pendant",
     "You Picked Up A Star Pendant"},
    {testing::roomList("langBoatSideScene"), "langBoatSideScene", "Ladder", "You Picked Up A Ladder"},
    {testing::roomList("langBoatSideScene"), "langBoatSideScene", "Ignition",
     "It Cannot Start Without A Key"},
    {testing::roomList("langBoatSideScene"), "langBoatSideScene", "Broken Wire",
     "The Engine Will Not Start Until It Is Repaired"},
    {testing::roomList("langBoatSideScene"), "langBoatSideScene", "Fixed Wire", "You Can Start The Boat Now"},
    {testing::roomList("langBoatSideScene"), "langBoatSideScene", "Key Inserted", "You Inserted A Key"},
    {testing::roomList("langLeftCorridorScene"), "langLeftCorridorScene", "Door Close",
     "Study Room Is Closed. Allen-Key Is Required"},
    {testing::roomList("langStudyScene"), "langStudyScene", "Book Shelf",
     "I Love Books But Don't Have Time To Read Them"},
    {testing::roomList("langStudyScene"), "langStudyScene", "Book Cabin", "Some Files Are There"},
    {testing::roomList("langStudyScene"), "langStudyScene", "Photo Frame", "A Beautiful Picture"},
    {testing::roomList("langStudyScene"), "langStudyScene", "Code Block",
     "These Strokes Are Drawn In A Sequence"},
    {testing::roomList("langStudyScene"), "langStudyScene", "Duct Tape",
     "You Added Duct Tape In Your Inventory Box"},
    {&LanguagePack::saveFailures, "saveFailures", "Title", "Progress Not Saved"},
    {&LanguagePack::saveFailures, "saveFailures", "Disk Full",
     "Progress cannot be saved because the disk is full."},
    {&LanguagePack::saveFailures, "saveFailures", "Cannot Write",
     "Progress cannot be saved because the game's folder or file cannot be written."},
    {&LanguagePack::saveFailures, "saveFailures", "In Use",
     "Progress cannot be saved because another program is using the game's file."},
    {&LanguagePack::saveFailures, "saveFailures", "Damaged",
     "Progress cannot be saved because the game's file is damaged."},
    {&LanguagePack::saveFailures, "saveFailures", "Kept Aside",
     "The saved game could not be read and was kept aside as {file}."},
    {&LanguagePack::folderInUse, "folderInUse", "Title", "Game Already Open"},
    {&LanguagePack::folderInUse, "folderInUse", "Message",
     "The game is already running with this saved progress. Close it before starting it again."},
};

// One random operation with the complete list it draws from. The size of the list is also the
// upper bound of the expected draw, so a missing or extra text shifts the places and not just the
// count.
struct RandomCase {
    // The pack is const while the generator is not: a draw leaves the pack unchanged but moves the
    // generator on, which the test with two generators relies on.
    std::string (LanguagePack::*draw)(eng::Random&) const;
    const char* operationName;
    std::vector<std::string> texts;  // by place, from 1
};

// The order inside each list matters, because a drawn place is turned into an index here. Place 3
// of errorMessagesForOneWord must give "Think Harder", which is index 2. The lists hold 5, 4, 4
// and 3 texts, and these 16 enter the total of 180 checked further down.
const std::vector<RandomCase> kEnglishRandomLists = {
    {&LanguagePack::getObjectsErrorMessage,
     "getObjectsErrorMessage",
     {"That Doesn't Seem To Work", "Not Suitable Here", "That's Not Gonna Work Here",
      "Perhaps You Should Try Something Else", "This Item Has No Effect Here"}},
    {&LanguagePack::errorMessagesForScene2,
     "errorMessagesForScene2",
     {"I Should Go Back And Look Again", "Did I Miss Something", "Oh! I Think I Left Something Behind",
      "I Think I Overlooked The Board Outside"}},
    {&LanguagePack::errorMessagesForOneWord,
     "errorMessagesForOneWord",
     {"Try Again", "Wrong Guess", "Think Harder", "Try Once More"}},
    {&LanguagePack::errorMessagesForBoat,
     "errorMessagesForBoat",
     {"First, Fix The Faulty Wires", "It Wont Start Until The Wires Are Fixed",
      "I Can Use Something From My Inventory"}},
};

// GoogleTest builds a new fixture object for each test, so every test starts with its own pack and
// none depends on what another did.
class EnglishPack : public ::testing::Test {
protected:
    // Built straight from the record, without the LanguageRegistry that the other languages' tests
    // go through. The expectations hold only while kDefaultLanguage names the English record;
    // another default would make nearly every test of this fixture fail.
    LanguagePack pack{languageRecord(kDefaultLanguage).texts()};
};

TEST_F(EnglishPack, AnswersEveryKeyWithItsText) {
    for (const KeyedCase& c : kEnglishTexts) {
        // The expectation below is one line shared by all rows, so the trace adds the operation
        // and key to a failure, for example getObjectNames "Fuse".
        SCOPED_TRACE(std::string(c.operationName) + " \"" + c.key + "\"");
        // Wrapping the text in an optional keeps two cases apart: "Rusty Key" must be answered
        // with an empty string, and an unanswered key would give nullopt, which is not equal to
        // it.
        EXPECT_EQ(c.operation(pack, c.key), std::optional<std::string>(c.text));
    }
}

// Looking keys up one at a time cannot show their order. This test reads the pack's lists directly
// and compares whole sequences, so a moved, missing, extra or doubled key fails even when each
// text is right.
TEST_F(EnglishPack, HoldsTheKeysInTheOrderOfComparison) {
    std::map<std::string, std::vector<std::string>> expected;
    // Rows are appended as they come, so each group keeps the order of the table. The map sorts
    // only the operation names, which does not matter because groups are fetched by name.
    for (const KeyedCase& c : kEnglishTexts) expected[c.operationName].push_back(c.key);
    for (const testing::KeyedList& list : testing::keyedLists()) {
        std::vector<std::string> held;
        for (const PackEntry& entry : *list.entries(pack.data())) {
            // An entry may carry several keys for one text, so the keys are flattened. The hall
            // entry for the clocks adds "Left Clock" and then "Right Clock", matching two separate
            // rows of the table.
            held.insert(held.end(), entry.keys.begin(), entry.keys.end());
        }
        // Indexing the map creates an empty group for a name that has no rows. A list without rows
        // in the table must therefore hold no keys, and one that gains a key fails here until the
        // table has it.
        EXPECT_EQ(held, expected[std::string(list.operation)]) << list.operation;
    }
}

// The flattened comparison cannot tell one entry with two keys from two entries with the same
// text. This test fixes the grouping itself.
TEST_F(EnglishPack, HasOneHallEntryForBothClocks) {
    const PackEntries& hall = *pack.data().room("langHallScene");
    // The table has nine rows for the hall, but the two clocks share an entry, which leaves eight.
    // The assertion stops the test on a wrong size, so back() is not reached on an empty list.
    ASSERT_EQ(hall.size(), 8u);
    EXPECT_EQ(hall.back().keys, (std::vector<std::string>{"Left Clock", "Right Clock"}));
}

TEST_F(EnglishPack, AnswersNothingForKeysItDoesNotHold) {
    // Each row comes close to something valid. The first ones differ from "Rusty Key" in case or
    // in blanks, so keys are neither trimmed nor folded. "Door Opened" is a text of
    // successMessages, not a key. "Door Close" belongs to other rooms, so one room does not answer
    // for another. "Left Clock Right Clock" shows that the keys of a shared entry count singly.
    // The help keys run from 1 to 6, and the English pack has no captions for "Start" or
    // "Options".
    const std::vector<KeyedCase> misses = {
        {&LanguagePack::getObjectNames, "getObjectNames", "rusty key", nullptr},
        {&LanguagePack::getObjectNames, "getObjectNames", "Rusty Key ", nullptr},
        {&LanguagePack::getObjectNames, "getObjectNames", " Rusty Key", nullptr},
        {&LanguagePack::getObjectNames, "getObjectNames", "RustyKey", nullptr},
        {&LanguagePack::getObjectNames, "getObjectNames", "Rusty  Key", nullptr},
        {&LanguagePack::getObjectNames, "getObjectNames", "Adventure Diary", nullptr},
        {&LanguagePack::getObjectNames, "getObjectNames", "Map", nullptr},
        {&LanguagePack::successMessages, "successMessages", "Door Opened", nullptr},
        {&LanguagePack::successMessages, "successMessages", "word solved 3", nullptr},
        {&LanguagePack::successMessages, "successMessages", "", nullptr},
        {testing::roomList("langScene1"), "langScene1", "Door Close", nullptr},
        {testing::roomList("langHallScene"), "langHallScene", "Left Clock Right Clock", nullptr},
        {testing::roomList("langHallScene"), "langHallScene", "Clock", nullptr},
        {&LanguagePack::helpMessages, "helpMessages", "Help Message 7", nullptr},
        {&LanguagePack::helpMessages, "helpMessages", "Help Message 0", nullptr},
        {&LanguagePack::helpMessages, "helpMessages", "Help Message", nullptr},
        {testing::roomList("langStudyScene"), "langStudyScene", "", nullptr},
        {&LanguagePack::getButtons, "getButtons", "Start", nullptr},
        {&LanguagePack::getButtons, "getButtons", "Options", nullptr},
    };
    for (const KeyedCase& c : misses) {
        // Nullopt is required, not an empty string. The object names do answer with empty strings,
        // so a caller can tell a known key with no wording from an unknown key.
        EXPECT_EQ(c.operation(pack, c.key), std::nullopt) << c.operationName << " \"" << c.key << "\"";
    }
}

// These keys stand in no entry. A key containing "Word Solved" gets a text made of "Puzzle Solved
// ", the key without each "Word Solved " including its blank, and " Of 5". The case must match:
// "word solved 3" is among the misses above.
TEST_F(EnglishPack, BuildsTheProgressTextFromTheKey) {
    // With "Word Solved " nothing remains between the two fixed parts, hence the two blanks in a
    // row. "Word Solved" lacks the closing blank, so nothing is removed and the words themselves
    // appear in the result. "A Word Solved 4!" keeps what stands before and after, giving "A 4!".
    // The number is not checked or parsed; whatever remains is inserted as it is.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Word Solved 3", "Puzzle Solved 3 Of 5"},
        {"Word Solved 5", "Puzzle Solved 5 Of 5"},
        {"Word Solved ", "Puzzle Solved  Of 5"},
        {"Word Solved", "Puzzle Solved Word Solved Of 5"},
        {"Word Solved Word Solved 2", "Puzzle Solved 2 Of 5"},
        {"A Word Solved 4!", "Puzzle Solved A 4! Of 5"},
        // One pass: removing the inner occurrence does not make the outer words a new one.
        {"Word Word Solved Solved 1", "Puzzle Solved Word Solved 1 Of 5"},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(pack.successMessages(key), std::optional<std::string>(text)) << '"' << key << '"';
    }
}

TEST_F(EnglishPack, DrawsEachRandomTextAtItsPlace) {
    for (const RandomCase& c : kEnglishRandomLists) {
        SCOPED_TRACE(c.operationName);
        eng::Random random(7);
        // Same seed, same sequence: the twin predicts what the pack will draw from the first
        // generator. They stay in step only if an operation makes exactly one draw, between 1 and
        // the size of its list. An additional draw, or another range, would soon break the
        // comparison.
        eng::Random twin(7);
        std::set<std::string> seen;
        bool repeated = false;
        // Starts empty, and no expected text is empty, so the first draw cannot count as a
        // repetition.
        std::string last;
        // With at most five texts, 500 draws are ample for each to turn up and for one to follow
        // itself. The fixed seed makes the outcome the same on every run.
        for (int i = 0; i < 500; ++i) {
            const std::string text = (pack.*c.draw)(random);
            const int place = twin.between(1, static_cast<int>(c.texts.size()));
            // Places count from 1 and the vector from 0, so place 1 is texts[0]. The assertion
            // ends the test at the first difference, since one draw out of step would produce a
            // long run of follow-on failures.
            ASSERT_EQ(text, c.texts[static_cast<std::size_t>(place - 1)]);
            repeated = repeated || text == last;
            last = text;
            seen.insert(text);
        }
        // The set holds each text once, so equal sizes mean that every place was drawn and that no
        // two texts of the list are the same.
        EXPECT_EQ(seen.size(), c.texts.size());
        // Fails if an operation starts to avoid the text it gave last; draws are meant to be
        // independent of each other.
        EXPECT_TRUE(repeated) << "the same text may come twice in a row";
    }
}

// Guards the shape of the data, where the earlier tests guard its content. Adding or dropping an
// English text changes the numbers here on purpose, besides the tables above.
TEST_F(EnglishPack, KeepsTheListSizesAndCount) {
    const PackData& data = pack.data();
    EXPECT_EQ(data.objectNames.size(), 20u);
    EXPECT_EQ(data.helpMessages.size(), 6u);
    EXPECT_EQ(data.successMessages.size(), 36u);
    // The progress text is no entry of the list, only a place in it. "Bucket Into The Well" is the
    // 23rd entry, index 22, and "Fuse Fixed" follows at index 23, so kProgressPlace must be 23.
    // Inserting or removing an entry before that point means moving the constant as well.
    EXPECT_EQ(data.successMessages[LanguagePack::kProgressPlace - 1].keys[0], "Bucket Into The Well");
    EXPECT_EQ(data.successMessages[LanguagePack::kProgressPlace].keys[0], "Fuse Fixed");

    std::size_t texts = 2 + 1;  // the two constants and the progress text
    // The single word text is a plain string outside the keyed lists, so the loop below does not
    // reach it and its emptiness is counted here.
    std::size_t empty = data.oneWord.empty() ? 1 : 0;
    for (const testing::KeyedList& list : testing::keyedLists()) {
        for (const PackEntry& entry : *list.entries(data)) {
            // Counts entries, not keys: the shared text of the two clocks adds one, although the
            // table gives it two rows.
            ++texts;
            if (entry.text.empty()) ++empty;
        }
    }
    // Each random list names its texts through a pointer to a data member, which is applied to the
    // data here. Their sizes are 5, 4, 4 and 3, so this adds 16.
    for (const testing::RandomList& list : testing::randomLists()) texts += (data.*list.texts).size();
    // The sum is 3 texts outside the lists, 161 keyed entries and 16 random texts. The keyed ones
    // are 20 object names, 6 help messages, 36 success messages, 91 room texts, 6 save failures
    // and 2 for a folder in use.
    EXPECT_EQ(texts, 180u);
    // The 20 object names and the one word text. Any other text that becomes empty raises this
    // number.
    EXPECT_EQ(empty, 21u);
    EXPECT_EQ(pack.getOneWord(), "");
}

// Checks the form of the story, not its wording: length, number of sentences, a single paragraph
// and how it ends. A rewording passes if it keeps all of these.
TEST_F(EnglishPack, TellsTheStoryInOneParagraphOfEightSentences) {
    const std::string story = pack.getStory();
    std::size_t characters = 0;
    // Counts characters, not bytes. In UTF-8 every byte after the first of a character has the top
    // bits 10, so skipping those counts each character once: a curly apostrophe, E2 80 99, adds
    // one and not three.
    for (unsigned char byte : story) characters += (byte & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_EQ(characters, 522u);

    std::size_t sentenceEnds = 0;
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // story. It also keeps the look at the following byte within the text.
    for (std::size_t i = 0; i + 1 < story.size(); ++i) {
        const bool stop = story[i] == '.' || story[i] == '!' || story[i] == '?';
        // A stop counts only when a blank follows. An ellipsis before a blank is thus one end and
        // not three, and a stop inside a number or word is none.
        if (stop && story[i + 1] == ' ') ++sentenceEnds;
    }
    // The last sentence has no blank after it and is not found by the loop, so one is added: seven
    // ends inside the text make eight sentences.
    EXPECT_EQ(sentenceEnds + 1, 8u);
    EXPECT_EQ(story.find_first_of("\r\n"), std::string::npos);
    // Calling back() on an empty string is undefined, so the test has to stop here if there is no
    // story.
    ASSERT_FALSE(story.empty());
    // The story closes without a full stop or a trailing blank. A blank after a final stop would
    // also make the loop above count one sentence too many.
    EXPECT_NE(story.back(), '.');
    EXPECT_NE(story.back(), ' ');
}

TEST_F(EnglishPack, Conforms) {
    // The English pack is the measure for the other languages, so here it is compared with itself.
    // Keys and list sizes then agree by necessity, and what remains is the check of the texts
    // themselves, such as the one for stray characters.
    EXPECT_EQ(testing::packFaults(pack, pack), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
