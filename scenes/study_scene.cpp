/*
 * Sets up the study and its table, where the clue and the tape may be finished in either order.
 * Each of the two handlers asks the store whether the other find is already done, and the one that
 * comes second closes the table.
 */
#include "scenes/study_scene.h"

#include "core/state_store.h"

namespace game {
namespace {

constexpr const char* kTableKey = "studyscenetable";

}  // namespace

StudyScene::StudyScene(Game& game)
    : SceneTemplate(game, {
                              .module = "studyscene",
                              .background = "images/story/journey1/study/study.jpg",
                              .parent = "leftcorridorscene",
                              .tokens = {{"studytable", "studytablescene"}},
                          }) {}

StudyTableScene::StudyTableScene(Game& game)
    : SceneTemplate(game, {
                              .module = "studytablescene",
                              .stageKey = kTableKey,
                              .background = "images/story/journey1/study/studytable.jpg",
                              .parent = "studyscene",
                              .place = "langStudyScene",
                          }) {}

bool StudyTableScene::done(const std::string& name) const {
    // Reads the stored rows on each call and keeps no flag. A stage without rows, or a name that
    // was never in it, also counts as done.
    for (const StageItem& row : game.store->selectStage(kTableKey))
        if (row.objectName == name) return false;
    return true;
}

bool StudyTableScene::onLook(StageObject& target) {
    if (target.name != "Code Block") return false;
    captureClue(target, "Cabin Code", "images/adventurebook/cabincode.png");
    // If the tape is still here nothing closes yet; taking it later finds the Code Block row gone
    // and closes the table from afterPickUp.
    if (done("Duct Tape")) closeTable();
    return false;
}

void StudyTableScene::afterPickUp(const std::string& name) {
    if (name == "Duct Tape" && done("Code Block")) closeTable();
}

void StudyTableScene::closeTable() const {
    deleteRow("Photo Frame");
    deleteRow("studyscene", "Study Table");
}

}  // namespace game
