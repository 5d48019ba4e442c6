#include "core/save_failure_alert.h"

#include <memory>

#include "core/game.h"
#include "core/state_store.h"
#include "engine/engine.h"
#include "engine/settings_box.h"
#include "languages/language_pack.h"

namespace game {

void SaveFailureAlert::tell(SaveFault fault) {
    if (!told_.insert(fault).second) return;
    const LanguagePack& english = game_.languages.pack("english");
    auto text = [&](const std::string& key) {
        auto said = game_.getClass ? game_.getClass->saveFailures(key) : std::nullopt;
        return said ? *said : english.saveFailures(key).value_or(key);
    };
    game_.engine.device().alert(text("Title"), text(std::string(saveFaultKey(fault))), {"OK"}, nullptr);
}

void SaveFailureAlert::attach(Game& game) {
    auto alert = std::make_shared<SaveFailureAlert>(game);
    game.store->setFailureListener([alert](const SaveFailure& failure) { alert->tell(failure.fault); });
    game.boxes.setFailureListener(
        [alert](const std::string&, int error) { alert->tell(saveFaultOfErrno(error)); });
}

}  // namespace game
