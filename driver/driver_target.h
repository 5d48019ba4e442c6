#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace driver {

// What the driver plays on: the running game, seen through the engine and a few game hooks.
class DriverTarget {
public:
    virtual ~DriverTarget() = default;
    virtual eng::Engine& engine() = 0;
    // Centre of the inventory slot of an item, or nothing (with the reason) when there is none.
    virtual std::optional<eng::Point> slotCentre(const std::string& item, std::string& why) = 0;
    virtual bool screenshot(const std::filesystem::path& file, std::string& why) = 0;
    // Stops the program and starts it again on the same data folder.
    virtual void restart() = 0;
};

}  // namespace driver
