/*
 * Turns argv into a CommandLine in one pass from left to right, then checks the rule that spans
 * two options. The first mistake ends the parse with an empty optional and a message in `error`,
 * which main() prints above kUsage. When an option is repeated, the later value replaces the
 * earlier one.
 */
#include "app/command_line.h"

#include <charconv>

namespace app {

const char* const kUsage =
    "usage: wendrel [--data-dir DIR] [--assets DIR] [--seed N]\n"
    "       wendrel --headless --script FILE [--data-dir DIR] [--assets DIR] [--seed N] [--trace] "
    "[--artifacts DIR]\n";

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves `i` on to the following argument, so the loop does not read the value as an
        // option. Whatever follows is taken as it stands: in "--script --trace" the script is
        // named "--trace".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--headless")
            line.headless = true;
        else if (arg == "--trace")
            line.trace = true;
        else if (arg == "--script" || arg == "--data-dir" || arg == "--assets" || arg == "--artifacts" ||
                 arg == "--seed") {
            auto v = value();
            if (!v) return std::nullopt;
            if (arg == "--script")
                line.script = *v;
            else if (arg == "--data-dir")
                line.dataDir = *v;
            else if (arg == "--assets")
                line.assetRoot = *v;
            else if (arg == "--artifacts")
                line.artifacts = *v;
            else {
                std::uint64_t seed = 0;
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                // from_chars stops at the first character that is no digit, so `end` must reach
                // the end of the text: "12x" is refused there, while "", "-1" and numbers above 64
                // bits are refused through `ec`.
                if (ec != std::errc() || end != v->data() + v->size()) {
                    error = "--seed takes a whole number";
                    return std::nullopt;
                }
                line.seed = seed;
            }
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    if (line.headless && line.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return line;
}

}  // namespace app
