#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "driver/script.h"

namespace driver {

// The most a script and the scripts it plays may hold together: far more than any script of the
// game, far less than what would fill the memory.
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;
// How deep scripts may play scripts that play scripts; deeper is a script that plays itself.
constexpr int kMaxPlayDepth = 8;

// Reads a script file and every script its `play "FILE"` lines name (relative to the folder of
// the file that plays them), as one list of commands. A played command names its file for
// messages, as a path from the first script's folder. Throws ScriptError for the first malformed
// line, and for a file that is no script: a folder, a device, a FIFO, one that cannot be read or
// one too large.
std::vector<Command> loadScript(const std::filesystem::path& file);

}  // namespace driver
