/*
 * Keeps printed lines in memory and passes them on to standard output and a listener.
 */
#include "engine/log.h"

#include <cstdio>

namespace eng {

void Log::print(const std::string& line) {
    lines_.push_back(line);
    // Dropped in bulk, so erasing is rare: 20001 lines become 10001.
    if (lines_.size() > 20000) lines_.erase(lines_.begin(), lines_.begin() + 10000);
    if (echo_) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (listener_) listener_(line);
}

bool Log::contains(const std::string& part) const {
    for (const auto& line : lines_)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace eng
