/*
 * Starts a program with posix_spawn and follows it to its end by polling wait4, which hands over
 * the exit status and the resource use in one call. The constructor launches the child, waitFor
 * reaps it and stores the result, and wait and the destructor build on waitFor. A stored result
 * means the pid has been reaped: from then on no signal or wait may go to it, as the system can
 * give the number to another process.
 */
#include "tools/reliability/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace reliability {
namespace {

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto name = entry.substr(0, entry.find('='));
        // A name set in `extra` drops the inherited entry, so the child does not get two values
        // for one name.
        if (!extra.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    // The null marks the end of the array for posix_spawn. The pointers lead into the caller's
    // strings, which must stay alive and unchanged until the spawn.
    out.push_back(nullptr);
    return out;
}

double toSeconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& extraEnv,
                           const std::filesystem::path& output) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environmentWith(extraEnv);
    auto argp = pointers(args);
    auto envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Must follow the open above: stderr then shares the file, where the other order would leave
    // it on our own stdout.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    started_ = std::chrono::steady_clock::now();
    int rc = posix_spawn(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::to_string(rc));
}

ChildProcess::~ChildProcess() {
    // Without a result the child is not reaped yet; killing alone would leave a zombie, so the
    // wait follows.
    if (!result_) {
        kill();
        wait();
    }
}

std::optional<ChildResult> ChildProcess::waitFor(std::chrono::microseconds limit) {
    if (result_) return result_;
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        rusage usage{};
        pid_t done = wait4(pid_, &status, WNOHANG, &usage);
        if (done == pid_) {
            ChildResult r;
            r.exited = WIFEXITED(status);
            r.code = r.exited ? WEXITSTATUS(status) : WTERMSIG(status);
            r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
            r.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
            r.maxRssKb = usage.ru_maxrss;
            result_ = r;
            return r;
        }
        if (done < 0 && errno != EINTR) throw std::runtime_error("lost a child process");
        // Asked only after wait4, so even a limit of zero looks at the child once.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

ChildResult ChildProcess::wait() {
    // The hour only cuts the wait into slices; a child that runs longer is waited for again.
    for (;;)
        if (auto r = waitFor(std::chrono::hours(1))) return *r;
}

void ChildProcess::kill() {
    if (!result_) ::kill(pid_, SIGKILL);
}

ChildResult runChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
                     const std::filesystem::path& output) {
    return ChildProcess(argv, extraEnv, output).wait();
}

}  // namespace reliability
