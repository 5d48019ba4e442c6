// The English texts, the reference for every other language. A translation copies this file to
// languages/<id>/<id>_pack.cpp, renames the function, keeps every key and the order of every list,
// and replaces only the texts.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData englishPackData() {
    // Designated initializers must follow the order in which PackData declares its fields, so a
    // block cannot be moved here alone. The sentences of .story are adjacent literals that the
    // compiler joins into one string: each but the last ends in a space to keep the sentences
    // apart, and a comma between two would split the text. A key has meaning only within its list:
    // "Door Close" gives "Dining Room Door Opened" in .langHallScene but "Kitchen Door Opened" in
    // .langDinningScene. An AnyOf entry gives two keys one text. The spaces inside .progress leave
    // room for a number, as in "Puzzle Solved 3 Of 5".
    return PackData{
        .id = "english",
        .oneWord = "",
        .objectNames =
            {
                {"Rusty Key", ""},
                {"Flashlight", ""},
                {"Sharp Knife", ""},
                {"Bucket", ""},
                {"Red Gemstone", ""},
                {"Owl Statue", ""},
                {"Duct Tape", ""},
                {"Golden Cube", ""},
                {"Silver Key", ""},
                {"Flower Base", ""},
                {"Paint Brush", ""},
                {"Hammer", ""},
                {"L-Key", ""},
                {"Blue Gemstone", ""},
                {"Fuse", ""},
                {"Roses", ""},
                {"Bucket Handle", ""},
                {"Star Pendant", ""},
                {"Ladder", ""},
                {"Motor Boat Key", ""},
            },
        .story =
            "It was a dark, still and frightening night. "
            "A young boy was sailing all alone on the open sea. "
            "Suddenly a violent thunderstorm broke over his little boat. "
            "Lightning flashed, the wind howled and huge waves threw him about until he fainted. "
            "The sea carried him through the long night and washed him up on the shore of an unknown island. "
            "When he woke up, he found his boat wrecked beyond any use. "
            "There was nobody around to help him at all. "
            "So he set out across the island in search of anything that could bring him back home",
        .objectsErrorMessages =
            {
                "That Doesn't Seem To Work",
                "Not Suitable Here",
                "That's Not Gonna Work Here",
                "Perhaps You Should Try Something Else",
                "This Item Has No Effect Here",
            },
        .errorMessagesForScene2 =
            {
                "I Should Go Back And Look Again",
                "Did I Miss Something",
                "Oh! I Think I Left Something Behind",
                "I Think I Overlooked The Board Outside",
            },
        .errorMessagesForOneWord =
            {
                "Try Again",
                "Wrong Guess",
                "Think Harder",
                "Try Once More",
            },
        .errorMessagesForBoat =
            {
                "First, Fix The Faulty Wires",
                "It Wont Start Until The Wires Are Fixed",
                "I Can Use Something From My Inventory",
            },
        .helpMessages =
            {
                {"Help Message 1", "Tap The Home Button To Access Audio Controls And Select Different Languages Under Options"},
                {"Help Message 2", "Tap On Areas Of Interest To Collect Helpful Guides And Items"},
                {"Help Message 3", "Tap To Open Or Close The Inventory Box. Open It To Access Your Inventory, Adventure Diary & Memory Map"},
                {"Help Message 4", "Tap The Adventure Diary To Access Important Information That You've Collected Throughout The Game"},
                {"Help Message 5", "Tap On Items In Your Inventory Box To Select And Use Them In The Game"},
                {"Help Message 6", "Tap In The Direction You Wish To Move. Tap On The Back Arrow To Move Backwards"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "You Unlocked The Chest"},
                {"House Door Opened", "Woah! Never Judge A Wendrel By Its Exterior Appearance"},
                {"Ancient Box Unlocked", "Oh! This Gemstone Sparkle Up My Eyes"},
                {"Owl Statue Cabin Opened", "I Am Startled To See The Statue There"},
                {"Dinning Room Almirah Opened", "You Unlocked The Closet"},
                {"Bucket Fixed", "Handle Attached To The Bucket"},
                {"Mid Corridor Door", "Way To Store Room Is Open Now"},
                {"Study Room Door", "Door Opened"},
                {"Bed Drawer Opened", "Let's See What's Inside The Drawer"},
                {"Bathroom Panel", "You Correctly Matched The Rails"},
                {"Store Room Dice Box", "Inside There Is A Paintbrush"},
                {"Store Room Long Cabin", "This Seems To Be The Way To The Backyard"},
                {"Sharp Knife Message", "You Cut The String With A Knife"},
                {"Animal Logic Box", "The Wooden Box Opens With The Correct Sequence"},
                {"Store Room Rusty Box", "You Opened An Old Box With A Rusty Key"},
                {"Planks Smashed", "You Pounded The Wooden Planks"},
                {"Esoteric Symbols", "Esoteric Symbols Engraved Inside The Trunk Of A Tree"},
                {"Jungle Owl Statue", "You Can Move Forward"},
                {"Red Gemstone Missing", "Red Gem Is Missing"},
                {"Blue Gemstone Missing", "Blue Gem Is Missing"},
                {"Mouth Opened", "I Knew There Could Be Something In Its Mouth"},
                {"Candle Oil Painting", "This Art Was Covered With Dust"},
                {"Bucket Into The Well", "You Throw The Bucket Into The Water"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "A Fuse Is Fixed. You Lit The Cave"},
                {"Ladder Placed", "Now You Can Get A Shiny Pendant"},
                {"Symbol Match", "You Matched The Characters"},
                {"Symbol Mismatch", "You Mismatched The Characters"},
                {"Buttons Locked", "Buttons Don't Work. I Guess I Overlooked Something Behind"},
                {"Wires Fixed", "You Repaired The Wires With Duct Tape"},
                {"Key Inserted", "Tap The Key To Start The Engine"},
                {"Map Missing Message", "It Seems Like You're Leaving Something Behind"},
                {"The End", "You Started The Boat"},
                {"Voice", "But Suddenly You Hear A Voice"},
                {"Mom Voice", "Wake Up Son, Wake Up. Just Get Up, You're Getting Late. Come Outta Your Dreams"},
                {"Boy Voice", "Oh Mom! You Interrupted My Dream. This Mystery Remained Unsolved"},
                {"Continued", "To Be Continued..."},
            },
        .progress = {.prefix = "Puzzle Solved ", .suffix = " Of 5"},
        .langScene1 =
            {
                {"Number", "Welcome To Wendrel No 805"},
                {"Tree", "Such A Huge Spooky Tree"},
                {"House", "This Wendrel Might Be Full Of Mysteries"},
                {"Mystery Box", "Star Impression Is Set Into The Box"},
                {"Motor Boat Key", "You Picked Up A Motorboat Key"},
                {"Map", "You Have Added This Map To Your Adventure Diary"},
            },
        .langScene2 =
            {
                {"Locked Door", "This Door Is Secure With A Passcode"},
            },
        .langHallScene =
            {
                {"Door Close", "Dining Room Door Opened"},
                {"Vase", "A Small Empty Flower Vase"},
                {"Ancient Box", "An Antique Jewel Box Besides An Empty Small Flower Vase"},
                {"Red Gemstone", "You Picked Up The Red Gemstone"},
                {"Cabin Scene", "A Pattern Is Required To Unlock It"},
                {"Owl Statue", "Why Is An Owl Statue Placed Here?"},
                {"Painting Scene", "This Picture Gives A Message."},
                {AnyOf{"Left Clock", "Right Clock"}, "What Does These Colors Predict"},
            },
        .langDinningScene =
            {
                {"Door Close", "Kitchen Door Opened"},
                {"Table", "I Am Not Hungry"},
                {"Locked Almirah", "I Need A Key To Unlock The Silver Plated Lock"},
                {"Window", "Oh! It's Thundering Outside"},
                {"Flashlight", "A Useful Flashlight"},
                {"Bonsy Tree", "What A Beautiful Bonsai Tree!"},
                {"Rusty Key", "It's An Old Rusty Key"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "A Very Sharp Knife"},
                {"Vegetables", "The Expert May Have Chopped These Veggies"},
                {"Bucket", "Its Handle Is Missing"},
                {"Window", "Cool Breeze Entering Through The Window"},
                {"Fridge Scene", "Strange! For What Purpose Are These Things Placed There?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "Bedroom Door Opened"},
            },
        .langBedroomScene =
            {
                {"Door Close", "Bathroom Door Opened"},
                {"Flower Impression", "A Flower Impression Set Into The Dresser"},
                {"Drawer", "This Drawer Is Locked"},
                {"Golden Cube", "I Know Where To Put It"},
                {"Drawer 2", "A Drawer"},
                {"Painting Scene", "Wow! What A Beautiful Piece Of Artwork"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "A Clean Washbasin"},
                {"Silver Key", "You Take A Silver Plated Key"},
                {"Box", "A Locked Panel"},
                {"Towel Numbers", "Why Are Colored Stickers Sewn On The Towel"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "A Beautiful Flower Pot"},
                {"Close Door", "I Need A Color Code To Unlock This Door"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "The Cart Is Empty"},
                {"Cube System", "Something Is Missing Here"},
                {"Paint Brush", "You Picked Up A Paint Brush"},
                {"Long Cabin", "There Must Be Something Behind This"},
                {"Teddy Bear", "Dusty Teddy Bear"},
                {"Wall Box Scene", "Its Locked"},
                {"Panel Box", "This Panel Is Tied With String"},
                {"Mid Box Scene", "These Patterns Symbolizes Something"},
                {"Flower Base", "You Picked Up A Flower Base"},
                {"Rusty Box", "An Old Box With A Rusty Lock"},
                {"Hammer", "A Hammer! I Can Pound Something With It"},
                {"Fan", "Seems Like It Hasn't Been Used For A Long Time"},
            },
        .langJungleScene =
            {
                {"Darkness", "Too Dark To Look Inside The Tree Trunk"},
                {"Blue Gemstone", "You Found A Rare Blue Gemstone"},
                {"Planks", "What's Shining Beneath The Wooden Planks"},
                {"L-Key", "You Picked Up An Allen Key"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "There Is An Open Space On The Stone Pedestal"},
                {"Mid Statue", "This Way Is Blocked By The Statue Guard"},
                {"Eyes", "The Statue Appears Incomplete"},
                {"Green Gemstone", "Green Gemstone Is Fixed Into Its Forehead"},
                {"Mouth Shut", "There Might Be Something Hidden In Its Mouth"},
                {"Fuse", "You Take An Electrical Fuse"},
            },
        .langWellJungleScene =
            {
                {"Well", "Roses Are Floating Down There. I Need Something To Pick Them Up"},
                {"Roses", "You Got The Red Roses"},
                {"Dirt", "Lots Of Dust Covering This Huge Rock"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "Door Is Locked"},
                {"Windows", "What's Inside?"},
                {"Extra Way", "No Other Way Out Of This Place"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "A Way To The Cave Is Opened"},
                {"Lights Off", "No Lights Inside The Cave. Let's Fix The Power Supply"},
                {"Electric Box", "This Board Controls The Electricity Of The Cave"},
                {"Fuse Missing", "A Fuse Is Missing"},
                {"Bucket Handle", "Rope Tied To Bucket Handle"},
                {"Stone Statue", "A Beautiful Piece Of Artwork"},
                {"Rusty Bags", "Lots Of Hanging Sacks"},
                {"Electric Box Fixed", "Fuse Fixed. The Cave Is Lit"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "These Lights Are So Glowing"},
                {"Cave Statue", "A Tall Statue Wearing A Shiny Pendant But I Can't Reach There"},
                {"Star Pendant Hanging", "A Glowing Star Pendant"},
                {"Star Pendant", "You Picked Up A Star Pendant"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "You Picked Up A Ladder"},
                {"Ignition", "It Cannot Start Without A Key"},
                {"Broken Wire", "The Engine Will Not Start Until It Is Repaired"},
                {"Fixed Wire", "You Can Start The Boat Now"},
                {"Key Inserted", "You Inserted A Key"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "Study Room Is Closed. Allen-Key Is Required"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "I Love Books But Don't Have Time To Read Them"},
                {"Book Cabin", "Some Files Are There"},
                {"Photo Frame", "A Beautiful Picture"},
                {"Code Block", "These Strokes Are Drawn In A Sequence"},
                {"Duct Tape", "You Added Duct Tape In Your Inventory Box"},
            },
        // The English main menu draws no captions: its button images stand alone.
        .buttons = {},
        .saveFailures =
            {
                {"Title", "Progress Not Saved"},
                {"Disk Full", "Progress cannot be saved because the disk is full."},
                {"Cannot Write", "Progress cannot be saved because the game's folder or file cannot be written."},
                {"In Use", "Progress cannot be saved because another program is using the game's file."},
                {"Damaged", "Progress cannot be saved because the game's file is damaged."},
            },
    };
}
// clang-format on

}  // namespace game
