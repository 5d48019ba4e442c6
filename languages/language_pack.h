#pragma once
#include <cstddef>
#include <optional>
#include <string>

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
    Answer langScene1(const std::string& objectName) const;
    Answer langScene2(const std::string& objectName) const;
    Answer langHallScene(const std::string& objectName) const;
    Answer langDinningScene(const std::string& objectName) const;
    Answer langKitchenScene(const std::string& objectName) const;
    Answer langRightCorridorScene(const std::string& objectName) const;
    Answer langBedroomScene(const std::string& objectName) const;
    Answer langBathroomScene(const std::string& objectName) const;
    Answer langMidCorridorScene(const std::string& objectName) const;
    Answer langStoreRoomScene(const std::string& objectName) const;
    Answer langJungleScene(const std::string& objectName) const;
    Answer langDarkJungleScene(const std::string& objectName) const;
    Answer langWellJungleScene(const std::string& objectName) const;
    Answer langStoneHouseScene(const std::string& objectName) const;
    Answer langStoneCaveScene(const std::string& objectName) const;
    Answer langCaveTunnelScene(const std::string& objectName) const;
    Answer langBoatSideScene(const std::string& objectName) const;
    Answer langLeftCorridorScene(const std::string& objectName) const;
    Answer langStudyScene(const std::string& objectName) const;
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
// The operation that gives the object lines of one area, named once by each of its scenes,
// e.g. &LanguagePack::langHallScene.
using PlaceOperation = KeyedOperation;

}  // namespace game
