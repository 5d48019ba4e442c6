#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
    bool headless = false;
    bool trace = false;
    std::filesystem::path script;
    std::filesystem::path dataDir;
    std::filesystem::path assetRoot;
    std::filesystem::path artifacts = "artifacts";
    std::optional<std::uint64_t> seed;
};

// Parses the arguments; on a mistake answers nothing and sets `error`.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);

extern const char* const kUsage;

}  // namespace app
