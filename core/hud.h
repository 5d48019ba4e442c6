#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/adventure_diary.h"
#include "core/clue_capture.h"
#include "core/hud_lifeline.h"
#include "core/info_panel.h"
#include "core/inventory_bar.h"
#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/timers.h"

namespace game {

class Game;
class Hud;

// A step on the HUD of the game in progress. Without a HUD (a scene built alone, a screen before
// the chest) there is nothing to show it on, and the step does nothing.
void withHud(Game& game, const std::function<void(Hud&)>& step);

// The in-game overlay above every screen: the treasure chest that opens and closes the inventory
// bar, the home and memory-map buttons, the bar with its slots, the info panel, the diary and the
// clue capture. Scenes reach all of it through this object; the selected item reaches them
// through the globals `activeSlot` and `getWorkOn`.
//
// A HUD ends when the home button leaves the game or when a new one is built: its group goes, its
// global tap listeners are unregistered, its timers are cancelled and every later call on it
// does nothing, so no delayed step can act on a HUD that is gone.
class Hud {
public:
    static constexpr int kFadeInMs = 1000;
    static constexpr const char* kDiaryItem = "Adventure Diary";
    static constexpr const char* kEndOfSelection = "closeItemPanel";

    explicit Hud(Game& game);
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // ---- The chest, the bar and the selected item
    // Fades the closed chest and the home button in, once per HUD (until hideThings); true when it acts.
    bool showInventory();
    void hideThings();
    // From the tap that starts the ending: the bar shuts, the chest, home and memory-map buttons
    // go and stay gone, and nothing of the HUD leads anywhere, for as long as this HUD lives.
    void holdForEnding();
    bool heldForEnding() const { return held_; }
    // The chests' tap handler; after a pick-up or a clue, scenes call it with the object's name.
    bool caseInventory(const std::string& targetName);
    bool caseInventory(const eng::TapEvent& event);
    // 1 opens the bar, any other kind closes it.
    void getInventoryPanel(int kind);
    void closeInventory();
    void setCallVal(const std::string& value);
    const std::string& callVal() const { return callVal_; }
    void callLastSlot();
    void retrieveSlots();
    void deleteInventory(const std::string& objectName);
    // A slot's tap: selects the item, or opens the diary.
    bool performAction(eng::Image& slot);
    // Ends the selection (the end-of-selection listener, the page buttons).
    void closeItemPanel();
    bool controlTap();
    bool gotoHome();
    bool openMemoryMap();
    bool getMainGroupAlpha();

    // ---- The info panel
    void infoPanelFunction(const std::string& text);
    void closeItemTopPanel();
    void clearTopPanel();
    void resetPanel();

    // ---- The diary and the clue capture
    bool getBook(const std::string& objectName) const;
    void captureScene(const std::string& targetName = {});
    void captureScene(const eng::TapEvent& event);
    void openBook();
    bool getImagesForBook();
    bool backBookFunction();
    bool forwardBookFunction();
    bool closeBook();
    void hideBook();

    // ---- For the driver and tests
    bool live() const { return life_.alive(); }
    eng::Group& mainGroup() { return *mainGroup_; }
    // The content-coordinate centre of an item's slot while a tap there would reach it.
    std::optional<eng::Point> slotCentre(const std::string& objectName) const;

private:
    void build();
    void openBar(bool hideName);
    void closeBar(bool withSound);
    void selectSlot(eng::Image& slot);
    void disarmSelection();
    eng::TapHandler chestTap();
    // Swaps the chests (with their handlers) and shows the memory-map button with the open one.
    void showOpenChest(bool shown);
    bool canChangeTo(const std::string& module) const;
    // `clearGlobals` is false while the game itself is being destroyed.
    void tearDown(bool clearGlobals);

    Game& game_;
    Lifeline life_;
    InfoPanel info_;
    InventoryBar bar_;
    AdventureDiary diary_;
    ClueCapture capture_;

    std::shared_ptr<eng::Group> mainGroup_;
    std::shared_ptr<eng::Image> memoryMapButton_, homeButton_, closedChest_, openChest_;

    bool barOpen_ = false;
    bool selectionShown_ = false;
    bool shownOnce_ = false;
    bool held_ = false;
    std::string callVal_;
    eng::TimerId selectionTimer_ = 0;
};

// Builds a new HUD into `game.hud`, replacing any earlier one, above every screen.
void addChest(Game& game);

}  // namespace game
