#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// How a child process ended, and what it cost.
struct ChildResult {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // the exit code, or the signal
    double seconds = 0;   // wall time from start to end
    double cpuSeconds = 0;
    long maxRssKb = 0;  // peak resident memory
};

// One program run as a child, its output going to a file. The environment is ours plus `extraEnv`.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
                 const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the end, at most `limit`; nothing when the child still runs then.
    std::optional<ChildResult> waitFor(std::chrono::microseconds limit);
    ChildResult wait();
    void kill();

private:
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
    std::optional<ChildResult> result_;
};

// Runs a program to its end.
ChildResult runChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
                     const std::filesystem::path& output);

}  // namespace reliability
