/*
 * Translates between the words kept in the store and the enums, truth values and numbers the
 * scenes use. Small tables pair each value with its word, and two shared lookups search them in
 * either direction; the yes/no flags compare words directly. Progress words pass a second check
 * against the words their key takes. Matching is exact, so a change of case changes the meaning.
 */
#include "core/typed_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "core/state_store.h"

namespace game {
namespace {

// Progress::None has no entry: it is stored as an empty word, which both directions handle apart
// from the table.
constexpr std::array<std::pair<Progress, std::string_view>, 8> kWords{{
    {Progress::Completed, "completed"},
    {Progress::PuzzleCompleted, "puzzlecompleted"},
    {Progress::OwlCompleted, "owlcompleted"},
    {Progress::PlankOpen, "PlankOpen"},
    {Progress::CompletedR, "completedR"},
    {Progress::CompletedG, "completedG"},
    {Progress::BlueMouth, "bluemouth"},
    {Progress::RedMouth, "redmouth"},
}};

constexpr std::array<std::pair<SceneStatus, std::string_view>, 3> kSceneStatusWords{{
    {SceneStatus::None, "None"},
    {SceneStatus::NoneLowercase, "none"},
    {SceneStatus::Finish, "Finish"},
}};

// A flag's two words in the two spellings the game stores: capitalised in the stage rows, the boxes
// of things and the first-run flag; in lower case in the played flag and the settings switches.
constexpr std::string_view kYes = "Yes", kNo = "No";
constexpr std::string_view kLowerYes = "yes", kLowerNo = "no";

constexpr std::array<std::pair<FirstRunFlag, std::string_view>, 2> kFirstRunWords{{
    {FirstRunFlag::Seeded, kYes},
    {FirstRunFlag::Unseeded, kNo},
}};

// The status keys of the game, the words each takes, and what any other word of it reads as.
struct StatusKey {
    std::string_view key;
    // Slots an entry leaves out are value-initialised to Progress::None, so a search for None
    // would match the padding; readProgress returns before it could.
    std::array<Progress, 3> words;
    Progress otherwise = Progress::None;
};

constexpr std::array<StatusKey, 16> kStatusKeys{{
    {"almirahscene", {Progress::Completed}},
    {"bathboxscene", {Progress::Completed}},
    {"bedmirrorscene", {Progress::Completed}},
    {"cabinscene", {Progress::Completed}},
    {"darkjunglescene", {Progress::OwlCompleted}},
    {"doubleboxscene", {Progress::Completed}},
    {"hollowtree", {Progress::Completed}},
    {"longcabinscene", {Progress::Completed}},
    {"midboxscene", {Progress::Completed}},
    {"midcorridorscene", {Progress::Completed}},
    {"puzzlebox", {Progress::PuzzleCompleted}},
    {"rightboxscene", {Progress::Completed}},
    {"stonemanscene", {Progress::BlueMouth, Progress::RedMouth, Progress::Completed}},
    {"stonewellscene", {Progress::Completed}},
    {"tableboxscene", {Progress::Completed}},
    // The store room draws the green-button cabinet for any word but the three before it.
    {"wallboxscene", {Progress::PlankOpen, Progress::CompletedR, Progress::CompletedG}, Progress::CompletedG},
}};

// The result points into the constant table and stays valid for the whole run; null means the key
// has no word list of its own.
const StatusKey* statusKey(std::string_view key) {
    for (const StatusKey& entry : kStatusKeys)
        if (entry.key == key) return &entry;
    return nullptr;
}

// A value's stored word, and the value a stored word stands for, in a table of both.
template <typename Value, size_t N>
using WordTable = std::array<std::pair<Value, std::string_view>, N>;

// N is deduced from the table, so one lookup serves tables of different lengths. A miss is an
// empty optional, which leaves the fallback to each caller.
template <typename Value, size_t N>
std::optional<Value> valueOf(const WordTable<Value, N>& table, std::string_view word) {
    for (const auto& [value, text] : table)
        if (text == word) return value;
    return std::nullopt;
}

// A value without an entry gives an empty view. The views point at string literals, so callers may
// keep them.
template <typename Value, size_t N>
std::string_view textOf(const WordTable<Value, N>& table, Value value) {
    for (const auto& [entry, text] : table)
        if (entry == value) return text;
    return {};
}

// Coordinates are stored as text; anything that is not a number stands at 0.
float coordinate(const std::string& text) {
    char* end = nullptr;
    // strtof reads a leading number and ignores what follows: "12px" gives 12, while "abc" leaves
    // `end` at the start and gives 0.
    float value = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? 0.0f : value;
}

}  // namespace

std::optional<Progress> progressFromWord(std::string_view word) {
    if (word.empty()) return Progress::None;
    return valueOf(kWords, word);
}

std::string_view wordOf(Progress progress) {
    return textOf(kWords, progress);
}

// With "bluemouth" stored, "stonemanscene" reads as BlueMouth, "wallboxscene" as CompletedG, and
// "cabinscene" as None, because only the first lists that word.
Progress readProgress(StateStore& store, std::string_view key) {
    auto records = store.getStatus(key);
    if (records.empty()) return Progress::None;
    std::optional<Progress> word = progressFromWord(records.front().status);
    const StatusKey* entry = statusKey(key);
    // A key outside the table accepts any known progress word; an unknown one reads as None.
    if (!entry) return word.value_or(Progress::None);
    // An empty word must leave here, or "wallboxscene" would turn it into CompletedG. An unknown
    // word is an empty optional, not None, so it goes on to the key's fallback.
    if (word == Progress::None) return Progress::None;
    bool taken = word && std::find(entry->words.begin(), entry->words.end(), *word) != entry->words.end();
    return taken ? *word : entry->otherwise;
}

// Writing None stores an empty word, which readProgress returns as None again.
void writeProgress(StateStore& store, std::string_view key, Progress progress) {
    store.createStatus(key, wordOf(progress));
}

SceneStatus sceneStatusFromWord(std::string_view word) {
    return valueOf(kSceneStatusWords, word).value_or(SceneStatus::None);
}

std::string_view wordOf(SceneStatus status) {
    return textOf(kSceneStatusWords, status);
}

// Even an empty word or "No" counts as played; only the exact lower-case "no" does not.
bool playedFromWord(std::string_view word) {
    return word != kLowerNo;
}

std::string_view playedWord(bool played) {
    return played ? kLowerYes : kLowerNo;
}

bool switchFromWord(std::string_view word) {
    return word == kLowerYes;
}

std::string_view switchWord(bool on) {
    return on ? kLowerYes : kLowerNo;
}

// The missing flag is tested before the table, so an absent word and an unrecognised one, even an
// empty one, stay distinct.
FirstRunFlag firstRunFlagOf(const std::optional<std::string>& word) {
    if (!word) return FirstRunFlag::Missing;
    return valueOf(kFirstRunWords, *word).value_or(FirstRunFlag::Unknown);
}

std::string_view wordOf(FirstRunFlag flag) {
    return textOf(kFirstRunWords, flag);
}

bool isYes(std::string_view word) {
    return word == kYes;
}

bool isNo(std::string_view word) {
    return word == kNo;
}

std::string_view yesNo(bool yes) {
    return yes ? kYes : kNo;
}

// The initialisers must follow the order in which StageRow declares its fields. Only the exact
// word "None" makes a row no hotspot, and `scene` still carries that word, so readers should test
// `hotspot` first.
StageRow stageRowOf(const StageItem& item) {
    return {
        .name = item.objectName,
        .x = coordinate(item.objectX),
        .y = coordinate(item.objectY),
        .path = item.objectPath,
        .sound = item.objectSound,
        .clickable = isYes(item.objectClickable),
        .removable = isYes(item.objectRemovable),
        .workableOn = item.objectWorkableOn,
        .errorMessage = item.objectErrorMessage,
        .successMessage = item.objectSuccessMessage,
        .hotspot = item.objectScene != "None",
        .scene = item.objectScene,
    };
}

// Rows keep the order the store returns them in; a stage without rows gives an empty vector.
std::vector<StageRow> selectStageRows(StateStore& store, std::string_view stageKey) {
    std::vector<StageRow> rows;
    for (const StageItem& item : store.selectStage(stageKey)) rows.push_back(stageRowOf(item));
    return rows;
}

}  // namespace game
