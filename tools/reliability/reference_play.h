#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/reliability/saved_world.h"

namespace reliability {

struct PlayOptions {
    std::filesystem::path script;
    std::filesystem::path assetRoot;
    std::filesystem::path work;  // a folder of its own; the data folder is made inside it
    std::uint64_t seed = 7;
};

// Plays a driver script in this process, as the headless game plays it, and records every saved
// world the data folder passes through, in order: first the empty folder, then one entry for each
// change seen at the end of a step of the game (one callback), or after a command of the script.
// These are the only states a crash may leave, if every step saves all or nothing. Screenshots
// are skipped: they save nothing. Throws std::runtime_error when the script fails.
std::vector<SavedWorld> recordSavedWorlds(const PlayOptions& options);

}  // namespace reliability
