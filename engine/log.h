#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The game's diagnostic prints. Lines go to standard output and are kept so tests can read them.
class Log {
public:
    void print(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& part) const;
    void clear() { lines_.clear(); }
    void setEcho(bool echo) { echo_ = echo; }
    // Called for every line after it is kept (the driver's --trace, test hooks).
    void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
    std::function<void(const std::string&)> listener_;
};

}  // namespace eng
