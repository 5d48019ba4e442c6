#include "core/typed_state.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "core/state_store.h"

namespace game {
namespace {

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

// Coordinates are stored as text; anything that is not a number stands at 0.
float coordinate(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? 0.0f : value;
}

}  // namespace

Progress progressFromWord(std::string_view word) {
    if (word.empty()) return Progress::None;
    for (const auto& [progress, text] : kWords)
        if (text == word) return progress;
    return Progress::Unknown;
}

std::string_view wordOf(Progress progress) {
    for (const auto& [value, text] : kWords)
        if (value == progress) return text;
    return {};
}

Progress readProgress(StateStore& store, std::string_view key) {
    auto records = store.getStatus(key);
    return records.empty() ? Progress::None : progressFromWord(records.front().status);
}

void writeProgress(StateStore& store, std::string_view key, Progress progress) {
    store.createStatus(key, wordOf(progress));
}

bool isYes(std::string_view word) {
    return word == "Yes";
}

std::string_view yesNo(bool yes) {
    return yes ? "Yes" : "No";
}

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

std::vector<StageRow> selectStageRows(StateStore& store, std::string_view stageKey) {
    std::vector<StageRow> rows;
    for (const StageItem& item : store.selectStage(stageKey)) rows.push_back(stageRowOf(item));
    return rows;
}

}  // namespace game
