#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "languages/pack_data.h"

namespace eng {
class Random;
}

namespace game {

// The texts of one language, looked up by fixed English keys so that a caller asks for the same
// key in every language. A keyed operation answers nothing for a key it does not hold; keys are
// compared byte for byte. The pack holds no state of its own and never changes once built.
class LanguagePack {
public:
    using Answer = std::optional<std::string>;

    explicit LanguagePack(PackData data) : data_(std::move(data)) {}

    const std::string& id() const { return data_.id; }
    const PackData& data() const { return data_; }

    std::string getOneWord() const { return data_.oneWord; }
    Answer getObjectNames(const std::string& objectName) const;
    std::string getStory() const { return data_.story; }
    std::string getObjectsErrorMessage(eng::Random& random) const;
    std::string errorMessagesForScene2(eng::Random& random) const;
    std::string errorMessagesForOneWord(eng::Random& random) const;
    std::string errorMessagesForBoat(eng::Random& random) const;
    Answer helpMessages(const std::string& key) const;
    Answer successMessages(const std::string& key) const;
    // An object line of a room's list ("langHallScene"); nothing for a list the pack lacks.
    Answer roomLine(std::string_view list, const std::string& objectName) const;
    // The main-menu captions ("Start", "Continue", "Help", "Options"); asked only off English.
    Answer getButtons(const std::string& key) const;
    // The title and the sentences of the alert that says progress cannot be saved.
    Answer saveFailures(const std::string& key) const;
    // The title and the sentence of the alert that says another game is playing on the data folder.
    Answer folderInUse(const std::string& key) const;

    // The word puzzle's progress entry is compared after this many success entries, that is
    // between "Bucket Into The Well" and "Fuse Fixed".
    static constexpr std::size_t kProgressPlace = 23;

private:
    Answer progressText(const std::string& key) const;

    PackData data_;
};

// Any keyed operation of a pack, called as (pack.*operation)(key).
using KeyedOperation = LanguagePack::Answer (LanguagePack::*)(const std::string&) const;

}  // namespace game
