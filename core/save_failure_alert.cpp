/*
 * Turns save failures reported by the state store and the settings boxes into native alerts.
 * Causes already told stay in a set until the store's level listener clears it; names of games set
 * aside bypass that set, so each one is shown.
 */
#include "core/save_failure_alert.h"

#include <memory>

#include "core/game.h"
#include "core/state_store.h"
#include "engine/engine.h"
#include "engine/settings_box.h"
#include "languages/language_pack.h"

namespace game {

// The sentence in the active language, in English where that pack lacks it.
std::string SaveFailureAlert::text(const std::string& key) const {
    auto said = game_.getClass ? game_.getClass->saveFailures(key) : std::nullopt;
    // A key that English lacks too is shown as it stands, so the alert is never left without a
    // sentence.
    return said ? *said : game_.languages.pack("english").saveFailures(key).value_or(key);
}

void SaveFailureAlert::tell(SaveFault fault) {
    // The insert both records the cause and tells whether it is new: a second DiskFull stops here
    // until caughtUp empties the set.
    if (!told_.insert(fault).second) return;
    game_.engine.device().alert(text("Title"), text(std::string(saveFaultKey(fault))), {"OK"}, nullptr);
}

void SaveFailureAlert::tellSetAside(const std::string& name) {
    // The pack's sentence holds {file} where the name goes.
    std::string sentence = text("Kept Aside");
    static constexpr std::string_view kName = "{file}";
    if (auto at = sentence.find(kName); at != std::string::npos) sentence.replace(at, kName.size(), name);
    game_.engine.device().alert(text("Title"), sentence, {"OK"}, nullptr);
}

void SaveFailureAlert::attach(Game& game) {
    // The four listeners share ownership, so the alert lives as long as one of them is kept. It
    // holds the game by reference, so the game must outlive them.
    auto alert = std::make_shared<SaveFailureAlert>(game);
    game.store->setFailureListener([alert](const SaveFailure& failure) { alert->tell(failure.fault); });
    game.store->setLevelListener([alert] { alert->caughtUp(); });
    game.store->setSetAsideListener([alert](const std::string& name) { alert->tellSetAside(name); });
    game.boxes.setFailureListener(
        [alert](const std::string&, int error) { alert->tell(saveFaultOfErrno(error)); });
}

}  // namespace game
