#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "engine/scene_manager.h"
#include "scenes/scene_setup.h"

namespace eng {
class Button;
}

namespace game {

// A stage item is an image built from one stage row; `row` gives the row it was built from.
using StageObject = eng::Image;

// The one template every scene of the game world follows: background, overlays, stage rows, back
// button, guard; the tap rules for looking, picking up and using items; hotspots; room entry.
// A scene file gives its values in a SceneSetup and overrides only what is its own.
class SceneTemplate : public eng::Screen {
public:
    SceneTemplate(Game& game, SceneSetup setup);
    // Runs the building steps in their drawing order. The registry calls it right after
    // construction, so the scene's overrides take part.
    void build();
    const SceneSetup& setup() const { return setup_; }

protected:
    // ---- What a scene may add to the building steps, in drawing order.
    virtual void drawOverlaysBeneath() {}
    // Hide rules by row position; rules by name are in the SceneSetup. `position` counts from 1.
    virtual bool hideRow(const std::vector<StageRow>& rows, size_t position) const;
    // Images that lie over the rows but under the back button (a house front over its door).
    virtual void drawOverRows() {}
    virtual void drawOverlaysAbove() {}
    virtual void buildPuzzle() {}

    // ---- What a scene may add to the tap rules.
    // The effect of the selected item on an object it fits; false when the scene has none.
    virtual bool useItem(const std::string& item, StageObject& target);
    // Steps for objects of a given name after their line and sound (clue captures, ...). True when
    // the scene has taken the rest of the tap over (no pick-up, no removal).
    virtual bool onLook(StageObject& target);
    // Called for every stage row right after it is inserted (something drawn just above one row).
    virtual void onRowLoaded(StageObject& object);
    // Clean-ups after an item is taken (often the parent's access hotspot is deleted).
    virtual void afterPickUp(const std::string& name);
    // A hotspot token this scene does not lead away with (a panel that opens, ...).
    virtual void onUnmappedToken(const std::string& token, StageObject& hotspot);
    // The module a token leads to; by default the SceneSetup token table.
    virtual std::optional<std::string> moduleForToken(const std::string& token) const;
    // Room entry: the resume point in the box "gameProcess" and the global gotoScene.
    virtual void saveData();
    // The word stored with the resume point: a room sets the global status to None and stores it.
    virtual SceneStatus resumeStatus();

    // ---- Tools for scenes.
    Game& game;
    std::shared_ptr<eng::Button> backBtnImg;

    StageObject* item(const std::string& name) const;
    const std::vector<std::shared_ptr<StageObject>>& items() const { return items_; }
    // The stage row an item was built from.
    const StageRow& row(const StageObject& object) const;
    // The object line of the area's language for an item.
    std::string lineOf(const StageObject& object) const;
    // Shows a row and brings it to the front (the usual shape of a solved state).
    void showOnTop(const std::string& name);
    void hideItem(const std::string& name);
    // An image of the scene at a fixed place, inserted on top of what the scene holds.
    std::shared_ptr<eng::Image> addImage(const std::string& path, float x, float y);
    // An image that answers like a hotspot row of this name and token (it is no stage row: `item`
    // and `items` do not hold it).
    std::shared_ptr<StageObject> addHotspot(const std::string& path, float x, float y,
                                            const std::string& name, const std::string& token);
    // An overlay that is itself a way out, leading to `module` when tapped.
    std::shared_ptr<eng::Image> addWayOut(const std::string& path, float x, float y,
                                          const std::string& module, const std::string& sound,
                                          double volume = 0.4);

    // Leaves for another module: tears the scene down only when the scene manager took the change.
    bool leaveTo(const std::string& module, eng::Effect effect = eng::Effect::CrossFade);
    // The back button's road: closes the bar, leaves for the parent and plays the back sound.
    void backBtnFunc();
    // Leaves for the parent; true when the scene manager took the change.
    bool removeGroup();

    // A delayed step that still runs once the player has left (texts, sounds, saved progress).
    void later(int ms, std::function<void()> step);
    // A delayed step that runs only while the player is still in this scene (a return to the
    // parent after a solved lock).
    void laterWhileHere(int ms, std::function<void()> step);
    bool stillHere() const;

    // The clue capture: the diary gains the page, taps are blocked for 3000 ms, the clue row goes.
    void captureClue(StageObject& clue, const std::string& entry, const std::string& page,
                     const std::vector<std::pair<std::string, std::string>>& alsoDelete = {});

    void showSuccess(const std::string& key);
    // The HUD calls scenes make most, by the HUD's own names; like every call through withHud they
    // do nothing when there is no HUD.
    void showLine(const std::string& text);  // an object's line in the info panel, when it has one
    void setCallVal(const std::string& value);
    void closeInventory();
    void deleteInventory(const std::string& item);
    void deleteRow(const std::string& name) const;
    void deleteRow(const std::string& stageKey, const std::string& name) const;
    // The newest status word of a key.
    Progress statusOf(const std::string& key) const;
    void gameSaveData(const std::string& key, Progress word = Progress::Completed) const;
    // The box of an item that lies in a picture (ScenePicture::untilTaken...) says it was taken.
    void markTaken(const std::string& box, const std::string& key) const;
    // Whether the diary holds a clue (the puzzles answer only once it does).
    bool inDiary(const std::string& entry) const;
    void sound(const std::string& path, double volume = 0.4) const;

    // The taps of stage items; a scene with its own tap rules overrides them.
    virtual bool myTapListener(StageObject& target);
    virtual bool changeTheScene(StageObject& hotspot);

private:
    void loadStage();
    static SceneSetup withRoom(SceneSetup setup);
    void roomEntry();
    void pickUp(StageObject& target);
    void removeForGood(StageObject& target);
    void addGuard();
    void drawPictures(PictureLayer layer);
    bool shows(const ScenePicture& picture) const;

    SceneSetup setup_;
    std::vector<std::shared_ptr<StageObject>> items_;
    std::vector<StageRow> rows_;  // the row of each item, in the same order
    std::vector<std::pair<std::shared_ptr<StageObject>, StageRow>> hotspots_;  // made by addHotspot
    bool left_ = false;
};

}  // namespace game
