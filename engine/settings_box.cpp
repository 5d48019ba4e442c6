#include "engine/settings_box.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

constexpr const char* kHeader = "wendrel-box 1";

std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

bool writeDurably(const std::filesystem::path& temp, const std::string& bytes) {
#if defined(__unix__) || defined(__APPLE__)
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
#else
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.flush();
    return static_cast<bool>(out);
#endif
}

}  // namespace

std::optional<std::map<std::string, std::string>> SettingsBox::parse(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::map<std::string, std::string> values;
    bool sawEnd = false;
    while (std::getline(in, line)) {
        if (sawEnd) return std::nullopt;
        if (line == "end") {
            sawEnd = true;
            continue;
        }
        auto tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        auto key = unescape(line.substr(0, tab));
        auto value = unescape(line.substr(tab + 1));
        if (!key || !value) return std::nullopt;
        values[*key] = *value;
    }
    // A box without its closing line was cut short: it is damaged.
    if (!sawEnd) return std::nullopt;
    return values;
}

std::string SettingsBox::serialise(const std::map<std::string, std::string>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values) out += escape(key) + "\t" + escape(value) + "\n";
    out += "end\n";
    return out;
}

void SettingsBox::load() {
    values_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto parsed = parse(bytes.str());
    if (!parsed) {
        report("damaged", "settings box " + file_.filename().string() + " is damaged; reading it as empty");
        return;
    }
    values_ = std::move(*parsed);
}

std::optional<std::string> SettingsBox::retrieve(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SettingsBox::store(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool SettingsBox::save() const {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    auto temp = file_;
    temp += ".tmp";
    if (!writeDurably(temp, serialise(values_))) {
        report("unwritable", "settings box " + file_.filename().string() + " could not be written");
        return false;
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        report("unwritable",
               "settings box " + file_.filename().string() + " could not be replaced: " + ec.message());
        return false;
    }
    if (reported_) {
        reported_->erase("damaged " + file_.string());
        reported_->erase("unwritable " + file_.string());
    }
    return true;
}

void SettingsBox::report(const std::string& problem, const std::string& line) const {
    if (!log_) return;
    if (reported_ && !reported_->insert(problem + " " + file_.string()).second) return;
    log_->print(line);
}

std::filesystem::path BoxStore::fileOf(const std::string& name) const {
    return folder_ / (name + ".box");
}

SettingsBox BoxStore::open(const std::string& name) const {
    if (!catalogue_.count(name)) throw std::invalid_argument("no settings box is named \"" + name + "\"");
    return SettingsBox(fileOf(name), &log_, &reported_);
}

std::optional<std::string> BoxStore::read(const std::string& box, const std::string& key) const {
    auto b = open(box);
    b.load();
    return b.retrieve(key);
}

}  // namespace eng
