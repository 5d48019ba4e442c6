#pragma once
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
    Unknown,          // a word no scene writes
};

Progress progressFromWord(std::string_view word);
// The stored text; empty for None and Unknown.
std::string_view wordOf(Progress progress);

// The newest word of a key, and a new word for it.
Progress readProgress(StateStore& store, std::string_view key);
void writeProgress(StateStore& store, std::string_view key, Progress progress);

// A flag as the stage rows and the boxes keep it: "Yes" is true, anything else false.
bool isYes(std::string_view word);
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
