// Fuzz target: the settings-box reader. Any bytes may sit in a box file; what reads back must also
// write out and read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/settings_box.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto values = eng::SettingsBox::parse(bytes);
    if (!values) return 0;
    auto again = eng::SettingsBox::parse(eng::SettingsBox::serialise(*values));
    if (!again || *again != *values) __builtin_trap();
    return 0;
}
