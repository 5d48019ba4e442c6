// Fuzz target: the driver's script parser. A script either parses into commands that make sense
// or is refused with the number of a line it has; nothing else may come out of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (char c : source) lines += c == '\n';
    try {
        int previous = 0;
        for (const auto& c : driver::parseScript(source)) {
            if (c.line <= previous || c.line > lines) __builtin_trap();
            previous = c.line;
            if (c.kind == driver::Command::TapAt && (!std::isfinite(c.x) || !std::isfinite(c.y)))
                __builtin_trap();
            if (c.kind == driver::Command::Wait && c.number < 0) __builtin_trap();
        }
    } catch (const driver::ScriptError& e) {
        if (e.line < 1 || e.line > lines) __builtin_trap();
    }
    return 0;
}
