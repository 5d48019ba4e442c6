#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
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

// The object lines of one room and its close-ups, under the name of their list in the data files
// ("langHallScene"); a room of core/room_table.h names its list.
struct RoomLines {
    std::string list;
    PackEntries entries;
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
    std::vector<RoomLines> roomLines;  // in the order of the data files
    // The alert of a save that failed: "Title", then one sentence per cause ("Disk Full",
    // "Cannot Write", "In Use", "Damaged").
    PackEntries saveFailures;
    // The alert of a game started on a data folder that another game is playing on: "Title",
    // "Message".
    PackEntries folderInUse;
    PackEntries buttons;  // main-menu captions; the English menu shows none

    // The room lines of the list of this name; null when the pack has no such list.
    const PackEntries* room(std::string_view list) const {
        for (const RoomLines& lines : roomLines)
            if (lines.list == list) return &lines.entries;
        return nullptr;
    }
    PackEntries* room(std::string_view list) {
        return const_cast<PackEntries*>(static_cast<const PackData&>(*this).room(list));
    }
};

}  // namespace game
