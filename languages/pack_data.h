#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Several keys that share one text (the two stand clocks of the hall).
struct AnyOf {
    AnyOf(std::initializer_list<std::string> keys) : keys(keys) {}
    std::vector<std::string> keys;
};

// One entry of a keyed list: the key (or keys) a caller passes and the text it gets back.
struct PackEntry {
    PackEntry(std::string key, std::string text) : keys{std::move(key)}, text(std::move(text)) {}
    PackEntry(AnyOf any, std::string text) : keys(std::move(any.keys)), text(std::move(text)) {}

    std::vector<std::string> keys;
    std::string text;
};

// Entries in the order they are compared: the first equal key wins.
using PackEntries = std::vector<PackEntry>;

// The progress text of the word puzzle: prefix, then the solved word's number, then suffix.
struct ProgressText {
    std::string prefix;
    std::string suffix;
};

// Every text of one language. The build fills one of these from each data file, languages/texts/<id>.tsv; the
// lookup code in LanguagePack is shared by all languages. Fields follow the order of the operations.
struct PackData {
    std::string id;
    std::string oneWord;
    PackEntries objectNames;
    std::string story;
    std::vector<std::string> objectsErrorMessages;     // 5 texts
    std::vector<std::string> errorMessagesForScene2;   // 4 texts
    std::vector<std::string> errorMessagesForOneWord;  // 4 texts
    std::vector<std::string> errorMessagesForBoat;     // 3 texts
    PackEntries helpMessages;
    PackEntries successMessages;
    ProgressText progress;
    PackEntries langScene1;
    PackEntries langScene2;
    PackEntries langHallScene;
    PackEntries langDinningScene;
    PackEntries langKitchenScene;
    PackEntries langRightCorridorScene;
    PackEntries langBedroomScene;
    PackEntries langBathroomScene;
    PackEntries langMidCorridorScene;
    PackEntries langStoreRoomScene;
    PackEntries langJungleScene;
    PackEntries langDarkJungleScene;
    PackEntries langWellJungleScene;
    PackEntries langStoneHouseScene;
    PackEntries langStoneCaveScene;
    PackEntries langCaveTunnelScene;
    PackEntries langBoatSideScene;
    PackEntries langLeftCorridorScene;
    PackEntries langStudyScene;
    // The alert of a save that failed: "Title", then one sentence per cause ("Disk Full",
    // "Cannot Write", "In Use", "Damaged").
    PackEntries saveFailures;
    // The alert of a game started on a data folder that another game is playing on: "Title",
    // "Message".
    PackEntries folderInUse;
    PackEntries buttons;  // main-menu captions; the English menu shows none
};

}  // namespace game
