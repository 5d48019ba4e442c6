#pragma once
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What happens to the files of some folders, as the kernel tells it (inotify): which files were
// opened, which were renamed into place, in order.
class FileEvents {
public:
    explicit FileEvents(uint32_t mask) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), mask_(mask) {}
    ~FileEvents() {
        if (fd_ >= 0) close(fd_);
    }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    bool ok() const { return fd_ >= 0; }

    void watch(const std::filesystem::path& folder) {
        int wd = inotify_add_watch(fd_, folder.c_str(), mask_);
        if (wd >= 0) folders_[wd] = folder;
    }
    void watchTree(const std::filesystem::path& root) {
        watch(root);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_directory()) watch(entry.path());
    }

    // The files named by the events since the last call, in order.
    std::vector<std::filesystem::path> take() {
        std::vector<std::filesystem::path> files;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (char* p = buffer; p < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(p);
                if (event->len) files.push_back(folders_[event->wd] / event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return files;
    }

private:
    int fd_;
    uint32_t mask_;
    std::map<int, std::filesystem::path> folders_;
};
