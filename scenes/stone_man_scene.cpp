/*
 * Runs the stone man's two-gem lock as a small state machine kept in state_ and saved under the
 * scene's status key. Building the scene loads the state and draws the matching mouth; a fitting
 * gem tapped onto the eyes goes through setGem, which saves the new state and redraws. The second
 * gem also removes the Eyes row and brings up the Fuse, whose pick-up clears the remaining rows.
 */
#include "scenes/stone_man_scene.h"

#include "core/state_store.h"

namespace game {
namespace {

constexpr const char* kStatusKey = "stonemanscene";
constexpr const char* kRed = "Red Gemstone";
constexpr const char* kBlue = "Blue Gemstone";

// The eyes take "Gemstone" with the gem's colour word before it, so only the two gems fit.
bool fitsEyes(const std::string& item, const std::string& workableOn) {
    // With workableOn "Gemstone", the red gem gives "Red " + "Gemstone", which equals its name.
    // Other items get an empty colour and are refused outright; otherwise an item named exactly
    // like workableOn would pass.
    std::string colour = item == kRed ? "Red " : item == kBlue ? "Blue " : "";
    return !colour.empty() && colour + workableOn == item;
}

}  // namespace

StoneManScene::StoneManScene(Game& game)
    : SceneTemplate(game, {
                              .module = "stonemanscene",
                              .stageKey = "stonemanscene",
                              .background = "images/story/journey1/darkjungle/ghost.jpg",
                              .parent = "darkjunglescene",
                              .place = "langDarkJungleScene",
                              .backSound = "music/walk.mp3",
                          }) {}

// While the eyes are still to be filled the Fuse (fourth) lies hidden behind the shut mouth.
bool StoneManScene::hideRow(const std::vector<StageRow>& rows, size_t position) const {
    // A fourth position means at least four rows, so rows[0] exists when it is read.
    return position == 4 && rows[0].name == "Eyes";
}

void StoneManScene::drawOverRows() {
    // The state must be loaded before drawing, since a new scene object starts at None and would
    // show the closed mouth over saved progress.
    state_ = statusOf(kStatusKey);
    drawState();
}

void StoneManScene::drawState() {
    // The old picture goes first, or each change would stack another mouth on it. Any state
    // without its own branch, None included, gets the closed mouth.
    if (stateImage_) stateImage_->removeSelf();
    if (state_ == Progress::BlueMouth)
        stateImage_ = addImage("images/objects/darkjungle/gbluemouth.png", 279, 274);
    else if (state_ == Progress::RedMouth)
        stateImage_ = addImage("images/objects/darkjungle/gredmouth.png", 274, 274);
    else if (state_ == Progress::Completed)
        stateImage_ = addImage("images/objects/darkjungle/gbotheyes.png", 279, 213);
    else
        stateImage_ = addImage("images/objects/darkjungle/gclosedmouth.png", 275, 297);
}

bool StoneManScene::myTapListener(StageObject& target) {
    // Only a fitting gem from an active slot is handled here; all other taps, and those after
    // completion, follow the template's rules.
    if (game.activeSlot && target.name == "Eyes" && state_ != Progress::Completed &&
        fitsEyes(game.getWorkOn, row(target).workableOn)) {
        setGem(game.getWorkOn);
        return true;
    }
    return SceneTemplate::myTapListener(target);
}

void StoneManScene::setGem(const std::string& gem) {
    deleteInventory(gem);
    const bool blue = gem == kBlue;
    // Looks for the opposite gem's state: Blue at None leads to BlueMouth, and Red after that
    // finds BlueMouth and completes the pair.
    const bool otherIn = state_ == (blue ? Progress::RedMouth : Progress::BlueMouth);
    if (!otherIn) {
        state_ = blue ? Progress::BlueMouth : Progress::RedMouth;
        gameSaveData(kStatusKey, state_);
        showSuccess(blue ? "Red Gemstone Missing" : "Blue Gemstone Missing");
        drawState();
    } else {
        state_ = Progress::Completed;
        gameSaveData(kStatusKey, state_);
        showSuccess("Mouth Opened");
        drawState();
        deleteRow("Eyes");
        game.store->dynamicfuse();
        // Comes after drawState, because addImage inserts on top and the new picture would
        // otherwise lie over the Fuse.
        showOnTop("Fuse");
    }
    sound("music/complete.mp3");
    setCallVal("");
}

// With the Fuse gone the stone man has nothing left: neither the close-up nor its ways in remain.
void StoneManScene::afterPickUp(const std::string& name) {
    // Other pick-ups leave the rows alone; the calls with two names delete from the parent scene's
    // rows.
    if (name != "Fuse") return;
    deleteRow("Green Gemstone");
    deleteRow("Mouth Shut");
    deleteRow("darkjunglescene", "Small Fuse");
    deleteRow("darkjunglescene", "Stone Man");
}

}  // namespace game
