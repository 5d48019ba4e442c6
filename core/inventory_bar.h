#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/display.h"

namespace game {

class Game;
struct InventoryItem;

// The inventory bar: its panel, the pages of slots, the page buttons, the item-name panel with the
// slot label and the selection border. It knows how slots are laid out and which page shows; what
// a tap on a slot means is the HUD's business.
class InventoryBar {
public:
    static constexpr float kOpenY = 0, kClosedY = 80;
    static constexpr int kSlideMs = 500;
    static constexpr float kPanelY = 435, kSlotY = 440, kButtonY = 440, kButtonInset = 28, kNameY = 380;
    // Slot n of a page (from 1) lies at x = kSlotsFromX + n * (slot width + kSlotGap).
    static constexpr float kSlotsFromX = 192, kSlotGap = 12;
    static constexpr int kSlotsPerPage = 6;

    using SlotTap = std::function<bool(eng::Image& slot)>;

    // `beforePageTurn` runs on every release of a page button, before the page changes.
    InventoryBar(Game& game, SlotTap onSlotTap, std::function<void()> beforePageTurn,
                 std::function<bool()> onPanelTap);
    // Creates the bar, hidden and lowered, on top of `parent`, with two empty pages.
    void build(eng::Group& parent);
    eng::Group& group() { return *group_; }

    // The 500 ms slides, always from their fixed offsets; `putDown` lowers the bar at once.
    void slideUp();
    void slideDown();
    void putDown();

    // A slot for one inventory row on the first page with a free position (new pages as needed).
    void addSlot(const InventoryItem& item);
    // Every page replaced by two new empty ones; page 1 shows.
    void clearPages();
    std::size_t shownPage() const { return shownPage_; }
    void showPage(std::size_t page);
    bool holdsSlots(std::size_t page) const;
    // The last page that holds a slot, or 1.
    std::size_t lastFilledPage() const;
    void pageBack();
    void pageForward();
    // The slot of an item on the page that shows.
    std::shared_ptr<eng::Image> shownSlot(const std::string& objectName) const;

    // The selection: border, item-name panel and label.
    void showBorderOn(const eng::DisplayObject& slot);
    void hideBorder();
    void showLabel(const std::string& label);
    void hideName();
    void emptyLabel();

    static std::string slotImageOf(const std::string& objectPath);

private:
    struct Page {
        std::shared_ptr<eng::Group> group;
        int next = 1;  // the position the page's next slot takes
    };
    void addPage();
    std::string labelOf(const std::string& objectName) const;
    void turnPage(int step);

    Game& game_;
    SlotTap onSlotTap_;
    std::function<void()> beforePageTurn_;
    std::function<bool()> onPanelTap_;
    std::shared_ptr<eng::Group> group_;
    std::shared_ptr<eng::Image> namePanel_, panel_, border_;
    std::shared_ptr<eng::Button> backButton_, forwardButton_;
    std::shared_ptr<eng::Text> label_;
    std::vector<Page> pages_;
    std::size_t shownPage_ = 1;
};

}  // namespace game
