/*
 * Sets up the cave and its electric box as two template scenes that work together through the
 * stored stage rows. The cave decides from the rows still present what it shows, so its door and
 * lighting need no status of their own here. Fitting the Fuse in the box deletes rows of both
 * scenes, and that changes what the cave's hideRow lets through.
 */
#include "scenes/stone_cave_scene.h"

#include <algorithm>

#include "core/state_store.h"
#include "engine/engine.h"

namespace game {
namespace {

bool hasRow(const std::vector<StageRow>& rows, const std::string& name) {
    return std::any_of(rows.begin(), rows.end(), [&](const StageRow& r) { return r.name == name; });
}

}  // namespace

StoneCaveScene::StoneCaveScene(Game& game)
    : SceneTemplate(game, {
                              .module = "stonecavescene",
                              .background = "images/story/journey1/stonecave/stonecave.jpg",
                              .parent = "stonehousescene",
                              .tokens = {{"ancient", "ancientpuzzlescene"},
                                         {"cavein", "cavetunnelscene"},
                                         {"electricbox", "electricboxscene"}},
                              .backSound = "music/walk.mp3",
                              .keepsInfoPanelOnBack = true,
                              .hotspotSound = "music/walk.mp3",
                          }) {}

// Behind the closed door nothing shows; once it is open the passage is dark until the fuse is in.
bool StoneCaveScene::hideRow(const std::vector<StageRow>& rows, size_t position) const {
    const std::string& name = rows[position - 1].name;
    // The closed door outranks the lighting: while its row exists, both light rows stay hidden,
    // whichever of them are stored. With Close Door gone, Lights On still waits until Lights Off
    // is gone too.
    if (hasRow(rows, "Close Door"))
        return name == "Open Door" || name == "Lights On" || name == "Lights Off" || name == "Bucket Handle";
    return name == "Lights On" && hasRow(rows, "Lights Off");
}

void StoneCaveScene::drawOverRows() {
    // The lookup may give null, so the door is raised only when there is one.
    if (StageObject* door = item("Open Door")) door->toFront();
}

// Nothing in the cave takes an item, not even the handle its own bucket.
bool StoneCaveScene::useItem(const std::string&, StageObject&) {
    // True reports the item as dealt with, though nothing is used up or changed here.
    game.callErrors();
    return true;
}

ElectricBoxScene::ElectricBoxScene(Game& game)
    : SceneTemplate(game, {
                              .module = "electricboxscene",
                              .stageKey = "electricboxscene",
                              .background = "images/story/journey1/stonecave/electricbox.jpg",
                              .parent = "stonecavescene",
                              .place = "langStoneCaveScene",
                              .backSound = "music/walk.mp3",
                              .showsHud = true,
                          }) {}

bool ElectricBoxScene::useItem(const std::string& item, StageObject& target) {
    // Both names must match before anything is touched; any other pair returns false with the
    // inventory and rows intact.
    if (item != "Fuse" || target.name != "Fuse Missing") return false;
    deleteInventory(item);
    deleteRow("Fuse Missing");
    deleteRow("Electric Box");
    // These two rows belong to the cave, hence the explicit stage key. Without Lights Off there,
    // hideRow stops holding Lights On back.
    deleteRow("stonecavescene", "Lights Off");
    deleteRow("stonecavescene", "Electric Box Unfixed");
    game.store->dynamicelectricbox();
    game.engine.device().vibrate();
    sound("music/spark.mp3");
    // Deleting rows changes the stored stage, while these images were already built from them, so
    // they are hidden separately.
    hideItem("Fuse Missing");
    hideItem("Electric Box");
    addImage("images/objects/stonecave/fuse.png", 371, 353)->name = "fuse";
    showSuccess("Fuse Fixed");
    return true;
}

}  // namespace game
