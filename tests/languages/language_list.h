#pragma once
#include <fstream>
#include <string>
#include <vector>

namespace game::testing {

// The language ids of languages/languages.tsv in its order, read the way the build reads it: blank
// lines and # comments skipped, the first row the header.
inline std::vector<std::string> languageIdsOfTheDataFile() {
    std::ifstream in(std::string(WENDREL_SOURCE_DIR) + "/languages/languages.tsv");
    std::vector<std::string> ids;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        ids.push_back(line.substr(0, line.find('\t')));
    }
    return ids;
}

// The fourteen languages the game ships with, in the chooser's order.
inline const std::vector<std::string>& gameLanguageIds() {
    static const std::vector<std::string> ids = {"english", "arabic",    "denmark",  "spanish", "french",
                                                 "dutch",   "norwegian", "german",   "russian", "swedish",
                                                 "chinese", "thai",      "japanese", "italy"};
    return ids;
}

}  // namespace game::testing
