/*
 * Joins two scenes through the stage rows they share. Using the ladder in the tunnel deletes rows
 * of that scene and adds a hotspot up to the statue; picking up the pendant there deletes a row
 * that belongs to the tunnel, so neither scene can change its row names alone.
 */
#include "scenes/cave_tunnel_scene.h"

#include "core/state_store.h"

namespace game {

CaveTunnelScene::CaveTunnelScene(Game& game)
    : SceneTemplate(game, {
                              .module = "cavetunnelscene",
                              .background = "images/story/journey1/cavetunnel/cavetunnel.jpg",
                              .parent = "stonecavescene",
                              .tokens = {{"boatside", "boatsidescene"}, {"cavestatue", "cavestatuescene"}},
                              .backSound = "music/walk.mp3",
                              .hotspotSound = "music/walk.mp3",
                          }) {}

bool CaveTunnelScene::useItem(const std::string& item, StageObject& target) {
    // Nothing has been touched yet at this point, so a wrong item or target costs no ladder.
    if (item != "Ladder" || target.name != "Cave Statue") return false;
    deleteInventory(item);
    deleteRow("Cave Statue");
    deleteRow("Star Pendant Hanging");
    game.store->dynamicCave();
    // Deleting the row does not remove the object already on the stage, so it is hidden by hand.
    target.visible = false;
    // The ladder leads up at once; the pendant seen now stays as it was until the next visit.
    addHotspot("images/objects/cavetunnel/ladderstatue.png", 534, 258, "Ladder With Statue", "cavestatue");
    sound("music/complete.mp3");
    showSuccess("Ladder Placed");
    return true;
}

CaveStatueScene::CaveStatueScene(Game& game)
    : SceneTemplate(game, {
                              .module = "cavestatuescene",
                              .stageKey = "cavestatuescene",
                              .background = "images/story/journey1/cavetunnel/cavestatue.jpg",
                              .parent = "cavetunnelscene",
                              .place = "langCaveTunnelScene",
                              .backSound = "music/walk.mp3",
                          }) {}

// With the pendant gone nothing hangs on the statue any more.
void CaveStatueScene::afterPickUp(const std::string& name) {
    // The row is filed under the tunnel, not this scene, so its key must be named.
    if (name == "Star Pendant") deleteRow("cavetunnelscene", "Star Pendant Hanging");
}

}  // namespace game
