/*
 * Builds the inventory bar and runs its slides, its pages of slots and the marks of the selected
 * item. Panel, arrows, pages, label and border are children of one group, so a slide moves only
 * that group. addSlot fills pages in order, and the arrows go through turnPage, which runs the
 * owner's hook before showPage changes which page is visible. Taps on slots and on the panel are
 * handed to the callbacks given at construction. build must run before the other methods that
 * touch the display, since it creates the objects they use.
 */
#include "core/inventory_bar.h"

#include <algorithm>

#include "core/game.h"
#include "core/state_store.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/tweens.h"
#include "languages/language_pack.h"

namespace game {

namespace {
constexpr eng::Color kLabelColour{238, 251, 255};
}

// onSlotTap and onPanelTap are called unchecked and so must hold a function; beforePageTurn may be
// empty, as turnPage tests it.
InventoryBar::InventoryBar(Game& game, SlotTap onSlotTap, std::function<void()> beforePageTurn,
                           std::function<bool()> onPanelTap)
    : game_(game),
      onSlotTap_(std::move(onSlotTap)),
      beforePageTurn_(std::move(beforePageTurn)),
      onPanelTap_(std::move(onPanelTap)) {}

void InventoryBar::build(eng::Group& parent) {
    auto& display = game_.display();
    const float centreX = eng::kContentWidth / 2;
    group_ = display.group(parent);
    group_->name = "groupInventory";
    group_->y = kClosedY;
    group_->visible = false;

    namePanel_ = display.image(*group_, "images/buttons/story/itemnamepanel.png", centreX, kNameY);
    namePanel_->visible = false;
    panel_ = display.image(*group_, "images/buttons/story/inventorypanel.png", centreX, kPanelY);
    // Taps on the bar's empty parts go nowhere.
    panel_->addTap("controlTap", [this](const eng::TapEvent&) { return onPanelTap_(); });

    // Positions are centres, so each arrow is set in from a panel edge: on a panel 400 wide they
    // would stand 172 to either side of its middle.
    const float halfWidth = panel_->width() / 2;
    backButton_ = display.button(*group_,
                                 {.normal = "images/buttons/story/inventoryback.png",
                                  .pressed = "images/buttons/story/inventorybackhover.png",
                                  .onRelease = [this] { turnPage(-1); }},
                                 panel_->x - halfWidth + kButtonInset, kButtonY);
    forwardButton_ = display.button(*group_,
                                    {.normal = "images/buttons/story/inventoryforward.png",
                                     .pressed = "images/buttons/story/inventoryforwardhover.png",
                                     .onRelease = [this] { turnPage(+1); }},
                                    panel_->x + halfWidth - kButtonInset, kButtonY);

    eng::TextStyle style{"system", 16, 0, eng::TextAlign::Centre};
    label_ = display.text(*group_, "", style, centreX, kNameY);
    label_->name = "slotLabel";
    label_->color = kLabelColour;
    border_ = display.image(*group_, "images/objects/borderhover.png", 0, kSlotY);
    border_->visible = false;
    // Comes last because addPage looks for label_ among the group's children and clearPages raises
    // border_; both must exist by now.
    clearPages();
}

// ---- Slides

// The open bar lies over the scene, panel, arrows, slots and name label alike; lowered, the sliver
// of it left on the screen must not take the scene's taps.
void InventoryBar::slideUp() {
    group_->visible = true;
    group_->covers = true;
    group_->y = kClosedY;
    game_.tweens().to(group_, {{eng::Prop::Y, kOpenY}}, {.time = kSlideMs, .ease = eng::Ease::InOutExpo});
}

// The group stays visible after the slide; only covers is dropped, and at once, so the scene gets
// its taps back while the bar is still moving.
void InventoryBar::slideDown() {
    group_->covers = false;
    group_->y = kOpenY;
    game_.tweens().to(group_, {{eng::Prop::Y, kClosedY}}, {.time = kSlideMs, .ease = eng::Ease::InOutExpo});
}

// The tweens are cancelled first, since one still running would go on writing y after it is set
// here.
void InventoryBar::putDown() {
    game_.tweens().cancelAll(group_.get());
    group_->covers = false;
    group_->y = kClosedY;
}

// ---- Slots and pages

std::string InventoryBar::slotImageOf(const std::string& objectPath) {
    // "images/objects/key.png" becomes "images/objects/keyslot.png"; a path without the ending
    // comes back unchanged. The size test comes first because the unsigned subtraction would wrap
    // on a path shorter than four characters.
    static const std::string png = ".png";
    if (objectPath.size() < png.size() ||
        objectPath.compare(objectPath.size() - png.size(), png.size(), png) != 0)
        return objectPath;
    return objectPath.substr(0, objectPath.size() - png.size()) + "slot.png";
}

std::string InventoryBar::labelOf(const std::string& objectName) const {
    if (game_.language == "english" || !game_.getClass) return objectName;
    // Every item has a name in every pack; should one be missing, the English name still says it.
    return game_.getClass->getObjectNames(objectName).value_or(objectName);
}

void InventoryBar::addPage() {
    auto page = std::make_shared<eng::Group>();
    page->name = "slotPage" + std::to_string(pages_.size() + 1);
    // Only the first page starts visible; later ones wait for showPage. This matches the
    // shownPage_ of 1 that clearPages sets.
    page->visible = pages_.empty();
    // Pages lie beneath the label and the border.
    const auto& children = group_->children();
    // Inserting at the label's own index pushes the label up by one, so each new page lands just
    // beneath it and above the earlier pages.
    auto at = std::find(children.begin(), children.end(), label_);
    group_->insertAt(static_cast<std::size_t>(at - children.begin()), page);
    pages_.push_back({page, 1});
}

// removeSelf takes the old pages out of the group before the list forgets them; otherwise their
// slots would stay on the screen. Pointers to old slots must not be used afterwards.
void InventoryBar::clearPages() {
    for (auto& page : pages_) page.group->removeSelf();
    pages_.clear();
    addPage();
    addPage();
    shownPage_ = 1;
    border_->toFront();
}

void InventoryBar::addSlot(const InventoryItem& item) {
    // next runs from 1 to 7, and 7 marks a full page. A seventh item therefore goes to page 2, a
    // thirteenth to a page added here.
    auto page =
        std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.next <= kSlotsPerPage; });
    if (page == pages_.end()) {
        addPage();
        page = pages_.end() - 1;
    }
    auto slot = game_.display().image(*page->group, slotImageOf(item.objectPath));
    // With a slot 50 wide the first stands at 192 + 62 = 254 and the second at 316. The step uses
    // this slot's own width, so even spacing needs slot images of equal width.
    slot->x = kSlotsFromX + float(page->next) * (slot->width() + kSlotGap);
    slot->y = kSlotY;
    slot->name = item.objectName;
    // The fields let the tap callback work from the slot alone; shownSlot also searches by "name",
    // which stays untranslated while "langName" carries the text to show.
    slot->fields["name"] = item.objectName;
    slot->fields["langName"] = labelOf(item.objectName);
    slot->fields["errorMessage"] = item.objectErrorMessage;
    // The listener belongs to the slot, so it takes a plain pointer; a shared one would make the
    // slot keep itself alive.
    eng::Image* raw = slot.get();
    slot->addTap("performAction", [this, raw](const eng::TapEvent&) { return onSlotTap_(*raw); });
    ++page->next;
}

// Pages count from 1 while the vector counts from 0; a number out of range leaves the shown page
// as it is.
void InventoryBar::showPage(std::size_t page) {
    if (page < 1 || page > pages_.size()) return;
    shownPage_ = page;
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i].group->visible = i + 1 == page;
}

bool InventoryBar::holdsSlots(std::size_t page) const {
    return page >= 1 && page <= pages_.size() && pages_[page - 1].group->numChildren() > 0;
}

std::size_t InventoryBar::lastFilledPage() const {
    for (std::size_t page = pages_.size(); page > 1; --page)
        if (holdsSlots(page)) return page;
    return 1;
}

// The hook runs even when the page then stays the same, as on a back tap on page 1.
void InventoryBar::turnPage(int step) {
    if (beforePageTurn_) beforePageTurn_();
    if (step < 0)
        pageBack();
    else
        pageForward();
}

void InventoryBar::pageBack() {
    if (shownPage_ > 1) showPage(shownPage_ - 1);
}

void InventoryBar::pageForward() {
    // An empty page is never turned to, and holdsSlots also refuses a number past the end. With
    // eight items, forward works on page 1 and does nothing on page 2.
    if (holdsSlots(shownPage_ + 1)) showPage(shownPage_ + 1);
}

std::shared_ptr<eng::Image> InventoryBar::shownSlot(const std::string& objectName) const {
    if (shownPage_ < 1 || shownPage_ > pages_.size()) return nullptr;
    // Only addSlot puts children on a page, and they are images, which makes the cast valid. Of
    // two slots with the same name the one added first is found.
    for (auto& child : pages_[shownPage_ - 1].group->children())
        if (child->field("name") == objectName) return std::static_pointer_cast<eng::Image>(child);
    return nullptr;
}

// ---- Selection

void InventoryBar::showBorderOn(const eng::DisplayObject& slot) {
    border_->x = slot.x;
    border_->y = slot.y;
    border_->visible = true;
}

void InventoryBar::hideBorder() {
    border_->visible = false;
}

void InventoryBar::showLabel(const std::string& label) {
    namePanel_->visible = true;
    label_->setText(label);
    label_->y = kNameY;
    label_->visible = true;
}

// The text itself is kept; emptyLabel is the counterpart that clears the text and leaves the panel
// showing.
void InventoryBar::hideName() {
    namePanel_->visible = false;
    label_->visible = false;
}

void InventoryBar::emptyLabel() {
    label_->setText("");
}

}  // namespace game
