#include "scenes/counter_scene.h"

#include "core/hud.h"
#include "core/state_store.h"

namespace game {

CounterScene::CounterScene(Game& game)
    : SceneTemplate(game, {
                              .module = "counterscene",
                              .stageKey = "kitchenscenecounter",
                              .background = "images/story/journey1/kitchen/counter.jpg",
                              .parent = "kitchenscene",
                              .place = "langKitchenScene",
                          }) {}

// The Bucket Handle mends the bucket, which becomes an item of its own for the well.
bool CounterScene::useItem(const std::string& item, StageObject& target) {
    if (item != "Bucket Handle" || target.name != "Bucket") return false;
    deleteInventory(item);
    deleteRow("Bucket");
    target.visible = false;
    sound("music/complete.mp3");
    deleteRow("kitchenscene", "Counter");
    game.store->insertRecord("Bucket", "images/objects/kitchen/bucket.png", "", "");
    withHud(game, [](Hud& hud) {
        hud.setCallVal("Slot");
        hud.callLastSlot();
        hud.caseInventory("Bucket");
    });
    showSuccess("Bucket Fixed");
    markTaken("kitchenbucket", "bucket");
    setCallVal("");
    return true;
}

// The vegetables stay on the counter for this visit and are gone on the next.
void CounterScene::afterPickUp(const std::string& name) {
    if (name != "Sharp Knife") return;
    markTaken("kitchenknife", "knife");
    deleteRow("Vegetables");
}

}  // namespace game
