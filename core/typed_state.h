#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StateStore;
struct StageItem;

// The words the progress log keeps for a status key, as values. The texts stay as they are stored;
// they are read and written only through the functions below.
enum class Progress {
    None,             // no word yet
    Completed,        // "completed": a lock or a box of that key is open
    PuzzleCompleted,  // "puzzlecompleted": the backyard's tile lid
    OwlCompleted,     // "owlcompleted": the owl statue stands on its base
    PlankOpen,        // "PlankOpen": the wall box's string is cut
    CompletedR,       // "completedR": the wall box's colour code is solved
    CompletedG,       // "completedG": the wall box's cabin button is pressed
    BlueMouth,        // "bluemouth": the stone man holds the blue gem only
    RedMouth,         // "redmouth": the stone man holds the red gem only
};

// None for an empty word, nothing for a word no scene writes.
std::optional<Progress> progressFromWord(std::string_view word);
// The stored text; empty for None.
std::string_view wordOf(Progress progress);

// The newest word of a key, and a new word for it. A word the key does not take (one the player or
// a damaged file left) reads as what the key's readers draw for any other word: the green-button
// cabinet of the wall box, and no progress for every other key.
Progress readProgress(StateStore& store, std::string_view key);
void writeProgress(StateStore& store, std::string_view key, Progress progress);

// The word kept with the resume point (key "status" of the box "gameProcess") and held in the
// global `status`. Only the open house door counts; "None" and "none" are the same word in the two
// spellings the game has always stored, each kept by the writers that use it.
enum class SceneStatus {
    None,           // "None": a room entered, and the reset
    NoneLowercase,  // "none": a new game, the house front, and a box without the key
    Finish,         // "Finish": the house door is open
};

// Any word but these three reads as None.
SceneStatus sceneStatusFromWord(std::string_view word);
std::string_view wordOf(SceneStatus status);

// Whether a game is under way, as the key "played" of the box "gameProcess" keeps it: "no" is a
// fresh world, any other word a game in progress.
bool playedFromWord(std::string_view word);
std::string_view playedWord(bool played);

// The music and sound switches of the box "settings": "yes" is on, any other word off.
bool switchFromWord(std::string_view word);
std::string_view switchWord(bool on);

// The first-run flag (key "inserted" of the box "databaseEntries"): "Yes" once data.db holds a
// seeded world, "No" from a reset until the next seeding. A flag that is not there and a word that
// is neither of the two are told apart from them and from each other.
enum class FirstRunFlag {
    Missing,   // no flag at all
    Seeded,    // "Yes"
    Unseeded,  // "No"
    Unknown,   // any other word
};

FirstRunFlag firstRunFlagOf(const std::optional<std::string>& word);
// The stored text of Seeded and Unseeded; empty for the others, which are never written.
std::string_view wordOf(FirstRunFlag flag);

// The hall's stand clock being looked at: none until one of them is tapped.
enum class HallClock { None, Left, Right };

// A flag as the stage rows and the boxes keep it: "Yes" is true, anything else false.
bool isYes(std::string_view word);
// The flag of a thing still in its place (the knife on the counter, the key in its box) is "No";
// any other word says it is gone.
bool isNo(std::string_view word);
std::string_view yesNo(bool yes);

// One stage row as the scenes read it: places as numbers, flags as truth values, and whether the
// row is a hotspot (its openScene is not "None").
struct StageRow {
    std::string name;
    float x = 0, y = 0;
    std::string path;
    std::string sound;
    bool clickable = false;
    bool removable = false;
    std::string workableOn;
    std::string errorMessage;
    std::string successMessage;
    bool hotspot = false;
    std::string scene;  // the hotspot's token
};

StageRow stageRowOf(const StageItem& item);
std::vector<StageRow> selectStageRows(StateStore& store, std::string_view stageKey);

}  // namespace game
