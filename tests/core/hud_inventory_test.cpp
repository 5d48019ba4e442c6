/*
 * Covers the inventory bar from building to leaving: layout, slides and sounds, picking up,
 * selecting and using items, paging, and handing over from one HUD to the next. Slots mirror the
 * store's rows, six to a page with the diary first, and a slot's x is 192 plus its position on the
 * page times its image width plus 12. A selection lives in the game's activeSlot and getWorkOn and
 * in a stage-wide tap listener, so tests check these together with the border and name panel.
 * Slides take 500, which is why most steps are followed by that advance.
 */
#include <algorithm>
#include <functional>
#include <ostream>

#include "core/audio_channels.h"
#include "tests/core/hud_fixture.h"

namespace {

using game::AudioChannels;

const std::string kOpenSound = "music/openinventory.mp3";
const std::string kCloseSound = "music/closeinventory.mp3";

TEST_F(HudTest, BuildsEverythingHiddenAboveTheScreensWithTheDiarySlot) {
    game::addChest(g());
    auto& root = e().stage.root();
    // The last child is drawn in front, so the HUD lies above the screens.
    EXPECT_EQ(root.children().back().get(), &hud().mainGroup());
    EXPECT_EQ(hud().mainGroup().parent(), &root);

    struct Placed {
        const char* name;
        const char* path;
        float x, y;
    };
    const Placed placed[] = {
        {"memorymap", "images/buttons/story/memorymap.png", 59, 338},
        {"home", "images/buttons/home.png", 802, 38},
        {"chest", "images/buttons/story/chest.png", 54, 438},
        {"chest", "images/buttons/story/chestopen.png", 59, 424},
        {"toppanel", "images/objects/toppanel.png", 428, 0},
        {"itemnamepanel", "images/buttons/story/itemnamepanel.png", 428, 380},
        {"inventorypanel", "images/buttons/story/inventorypanel.png", 428, 435},
        {"borderhover", "images/objects/borderhover.png", 0, 440},
    };
    size_t found = 0;
    // A std::function rather than a plain lambda, because it calls itself for nested groups.
    std::function<void(eng::Group&)> visit = [&](eng::Group& group) {
        for (auto& child : group.children()) {
            if (child->kind() == eng::ObjectKind::Group) visit(static_cast<eng::Group&>(*child));
            if (child->kind() != eng::ObjectKind::Image) continue;
            auto& image = static_cast<eng::Image&>(*child);
            for (const auto& p : placed) {
                // Matched by path, since two of the images are both named "chest".
                if (image.path() != p.path) continue;
                ++found;
                EXPECT_EQ(image.name, p.name) << p.path;
                EXPECT_EQ(image.x, p.x) << p.path;
                EXPECT_EQ(image.y, p.y) << p.path;
                // The bar's panel is visible in itself but sits in a group that is hidden, so
                // nothing of it shows until the bar opens.
                bool barPanel = image.path() == "images/buttons/story/inventorypanel.png";
                EXPECT_EQ(image.visible, barPanel) << p.path;
            }
        }
    };
    visit(hud().mainGroup());
    // Guards against a silent pass: an image that is missing, or built twice, would change the
    // count of eight.
    EXPECT_EQ(found, std::size(placed));

    // The page buttons stand 28 inside the bar panel's ends.
    std::vector<std::pair<std::string, float>> buttons;
    for (auto& child : bar().children())
        if (child->kind() == eng::ObjectKind::Button) buttons.emplace_back(child->name, child->x);
    // The panel image is 560 wide and centred on 428, so its ends are 280 away and the buttons
    // stand at 176 and 680.
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, float>>{{"inventoryback", 428 - 280 + 28},
                                                                   {"inventoryforward", 428 + 280 - 28}}));
    EXPECT_FALSE(bar().visible);
    EXPECT_EQ(bar().y, 80);
    // The diary row is seeded with the store, so page one has a slot at position one, 192 + 72 =
    // 264, before anything is picked up.
    EXPECT_EQ(slotsOn(1), std::vector<std::string>{"Adventure Diary"});
    auto diary = static_cast<eng::Image&>(*page(1).children().front());
    EXPECT_EQ(diary.path(), "images/objects/bookslot.png");
    EXPECT_EQ(diary.x, 264);
    EXPECT_EQ(diary.y, 440);
    EXPECT_TRUE(page(1).visible);
    EXPECT_FALSE(page(2).visible);
    EXPECT_TRUE(slotsOn(2).empty());
    // The selection border has to be the last child to be drawn over the slots.
    EXPECT_EQ(bar().children().back()->name, "borderhover");
}

TEST_F(HudTest, ChestAndHomeFadeInOncePerHud) {
    game::addChest(g());
    // The return value tells whether the call started the fade. Both images count as shown at
    // once, at alpha 0, and reach 1 after 1000.
    EXPECT_TRUE(hud().showInventory());
    auto chest = shown("chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->alpha, 0);
    EXPECT_EQ(shown("home")->alpha, 0);
    EXPECT_FALSE(isShown("memorymap"));
    advance(500);
    EXPECT_GT(chest->alpha, 0);
    EXPECT_LT(chest->alpha, 1);
    advance(500);
    EXPECT_EQ(chest->alpha, 1);
    EXPECT_EQ(shown("home")->alpha, 1);

    // Every later room asks again; only hideThings lets it act once more.
    EXPECT_FALSE(hud().showInventory());
    EXPECT_EQ(chest->alpha, 1);
    hud().hideThings();
    EXPECT_FALSE(isShown("chest"));
    EXPECT_FALSE(isShown("home"));
    EXPECT_TRUE(hud().showInventory());
}

TEST_F(HudTest, ChestTapsSlideTheBarWithTheirSounds) {
    startGame();
    tapChest();
    EXPECT_TRUE(bar().visible);
    // The bar becomes visible in its closed position and slides from 80 to 0, so halfway through
    // it must lie strictly between.
    EXPECT_EQ(bar().y, 80);
    advance(250);
    EXPECT_GT(bar().y, 0);
    EXPECT_LT(bar().y, 80);
    advance(250);
    EXPECT_TRUE(barIsOpen());
    EXPECT_TRUE(isShown("memorymap"));
    EXPECT_EQ(e().audio.pathOn(AudioChannels::kChest), kOpenSound);

    tapChest();
    advance(500);
    EXPECT_TRUE(closedChestShows());
    // After a close the bar stays visible but below, at 80, unlike a new HUD's bar, which is
    // hidden. Position, not visibility, tells that it is closed.
    EXPECT_TRUE(bar().visible);
    EXPECT_EQ(bar().y, 80);
    EXPECT_FALSE(isShown("memorymap"));
    EXPECT_EQ(playedOn(AudioChannels::kChest), (std::vector<std::string>{kOpenSound, kCloseSound}));

    // Closing a closed bar does nothing, and the scenes' own close is silent.
    hud().closeInventory();
    // Opens the bar and closes it again 100 into the slide. The closing must win over the
    // unfinished opening, and as it is silent the total is three sounds: open, close, open.
    tapChest();
    advance(100);
    hud().closeInventory();
    advance(500);
    EXPECT_TRUE(closedChestShows());
    EXPECT_EQ(bar().y, 80);
    EXPECT_EQ(playedOn(AudioChannels::kChest).size(), 3u);
}

struct PickUpCase {
    const char* what;
    std::function<void(HudTest&)> before;
    // The two flags are never both true: opensBar means the pickup itself opens the bar, with its
    // sound, while barWasOpen means it was open already and no sound is added.
    bool opensBar;
    bool barWasOpen;
};

void PrintTo(const PickUpCase& c, std::ostream* out) {
    *out << c.what;
}

class HudPickUpTest : public HudTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(HudPickUpTest, AddsTheSlotAndOpensOnlyAClosedShownChest) {
    const PickUpCase& c = GetParam();
    c.before(*this);
    advance(500);
    // Counted after the case's own setup, so that a chest tapped in it does not weigh on the
    // result.
    auto chestSounds = playedOn(AudioChannels::kChest).size();

    pickUp(kItems[0]);
    advance(500);
    EXPECT_EQ(slotsOn(1), (std::vector<std::string>{"Adventure Diary", "Rusty Key"}));
    auto& slot = *page(1).children().back();
    // Position two on the page: 192 + 2 * 72 = 336.
    EXPECT_EQ(slot.x, 336);
    EXPECT_EQ(slot.y, 440);
    EXPECT_EQ(static_cast<eng::Image&>(slot).path(), "images/objects/dinning/rustykeyslot.png");
    EXPECT_EQ(inventoryRows(), (std::vector<std::string>{"Adventure Diary", "Rusty Key"}));
    EXPECT_EQ(barIsOpen(), c.opensBar || c.barWasOpen);
    size_t expectedSounds = chestSounds + (c.opensBar ? 1 : 0);
    EXPECT_EQ(playedOn(AudioChannels::kChest).size(), expectedSounds);
    if (c.opensBar) {
        EXPECT_EQ(e().audio.pathOn(AudioChannels::kChest), kOpenSound);
    }
    // With the chest not yet shown, the pickup still stores the row and builds the slot but must
    // not bring up any part of the bar.
    if (!c.opensBar && !c.barWasOpen) {
        EXPECT_FALSE(isShown("chest"));
        EXPECT_FALSE(bar().visible);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hud, HudPickUpTest,
    ::testing::Values(PickUpCase{"barClosed", [](HudTest& t) { t.startGame(); }, true, false},
                      PickUpCase{"barOpen",
                                 [](HudTest& t) {
                                     t.startGame();
                                     t.tapChest();
                                 },
                                 false, true},
                      PickUpCase{"chestNotYetShown", [](HudTest& t) { game::addChest(t.g()); }, false,
                                 false}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- The selected item

struct SelectionEnd {
    const char* what;
    std::function<void(HudTest&)> act;
    bool stillSelected;
    // The expected getWorkOn is separate from stillSelected, because the name can outlast the
    // selection: a free tap ends the selection but leaves "Rusty Key", while closing the bar
    // empties it.
    const char* workOnAfter;
    bool barOpenAfter;
    std::vector<std::string> rowsAfter;
};

void PrintTo(const SelectionEnd& c, std::ostream* out) {
    *out << c.what;
}

class HudSelectionTest : public HudTest, public ::testing::WithParamInterface<SelectionEnd> {};

// Picks up two items, which opens the bar, and selects the first. The case then acts, and the
// game's state, the bar and the stored rows are compared with what the case expects.
TEST_P(HudSelectionTest, EndsAsTheItemWasLeft) {
    const SelectionEnd& c = GetParam();
    startGame();
    pickUp(kItems[0]);
    pickUp(kItems[1]);
    advance(500);
    tapSlot("Rusty Key");
    advance(10);
    // The selecting tap does not end its own selection.
    ASSERT_TRUE(g().activeSlot);
    ASSERT_EQ(g().getWorkOn, "Rusty Key");
    auto border = shown("borderhover");
    ASSERT_TRUE(border);
    EXPECT_EQ(border->x, 336);
    EXPECT_TRUE(isShown("itemnamepanel"));
    EXPECT_TRUE(label().visible);
    EXPECT_EQ(label().text(), "Rusty Key");
    EXPECT_EQ(label().y, 380);

    c.act(*this);
    advance(500);
    EXPECT_EQ(g().activeSlot, c.stillSelected);
    EXPECT_EQ(g().getWorkOn, c.workOnAfter);
    EXPECT_EQ(barIsOpen(), c.barOpenAfter);
    EXPECT_EQ(inventoryRows(), c.rowsAfter);
    // Holds for the page button cases as well: they end the selection although there is no other
    // page with slots to turn to.
    EXPECT_TRUE(page(1).visible);
    if (!c.stillSelected) {
        EXPECT_FALSE(isShown("borderhover"));
        EXPECT_FALSE(isShown("itemnamepanel"));
        EXPECT_FALSE(e().stage.hasGlobalTap("closeItemPanel"));
        // The next free tap finds nothing left to end.
        tapEmptySpace();
        EXPECT_EQ(g().getWorkOn, c.workOnAfter);
    }
}

// Stands above the cases that copy it: objects in one source file are initialised in order of
// definition.
const std::vector<std::string> kBoth{"Adventure Diary", "Rusty Key", "Flower Base"};

INSTANTIATE_TEST_SUITE_P(
    Hud, HudSelectionTest,
    ::testing::Values(
        SelectionEnd{"untakenTap", [](HudTest& t) { t.tapEmptySpace(); }, false, "Rusty Key", true, kBoth},
        SelectionEnd{"objectTakesTheTap",
                     [](HudTest& t) {
                         auto thing = t.e().display.rect(t.e().stage.screenLayer(), 400, 200, 60, 60);
                         // Stands for a scene object that takes the tap. The selection must
                         // outlive it, so that the item can be used on more than one thing.
                         thing->addTap("scene", [](const eng::TapEvent&) { return true; });
                         t.tapAt(430, 230);
                     },
                     true, "Rusty Key", true, kBoth},
        SelectionEnd{"pageForward", [](HudTest& t) { t.press("inventoryforward"); }, false, "Rusty Key", true,
                     kBoth},
        SelectionEnd{"pageBack", [](HudTest& t) { t.press("inventoryback"); }, false, "Rusty Key", true,
                     kBoth},
        SelectionEnd{"chestCloses", [](HudTest& t) { t.tapChest(); }, false, "", false, kBoth},
        SelectionEnd{"sceneLeaves", [](HudTest& t) { t.hud().closeInventory(); }, false, "", false, kBoth},
        SelectionEnd{"usedUp", [](HudTest& t) { t.hud().deleteInventory(t.g().getWorkOn); }, false,
                     "Rusty Key", true, std::vector<std::string>{"Adventure Diary", "Flower Base"}},
        SelectionEnd{"anotherSlot", [](HudTest& t) { t.tapSlot("Flower Base"); }, true, "Flower Base", true,
                     kBoth}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HudTest, PageButtonsClickAndTurnOnlyToPagesThatHoldSlots) {
    startGame();
    tapChest();
    advance(500);
    // Page two exists but is empty, so neither press turns the page. Both still click, hence the
    // two sounds.
    press("inventoryforward");
    EXPECT_TRUE(page(1).visible);
    press("inventoryback");
    EXPECT_TRUE(page(1).visible);
    EXPECT_FALSE(page(2).visible);
    EXPECT_EQ(playedOn(AudioChannels::kClick).size(), 2u);
}

TEST_F(HudTest, DeletingTheItemRebuildsThePagesWithoutIt) {
    for (int i = 0; i < 3; ++i) store().insertRecord(kItems[i].name, kItems[i].path, "e", "s");
    startGame();
    // The slots behind the gap close up: "Duct Tape" moves from position four, x 480, to position
    // three, x 408. The rebuilt slots must again lie behind the border.
    hud().deleteInventory("Flower Base");
    EXPECT_EQ(slotsOn(1), (std::vector<std::string>{"Adventure Diary", "Rusty Key", "Duct Tape"}));
    EXPECT_EQ(page(1).children().back()->x, 192 + 3 * 72);
    EXPECT_EQ(bar().children().back()->name, "borderhover");
    // A name the inventory does not hold leaves the pages as they were.
    hud().deleteInventory("Ladder");
    EXPECT_EQ(slotsOn(1), (std::vector<std::string>{"Adventure Diary", "Rusty Key", "Duct Tape"}));
}

TEST_F(HudTest, TheDiarySlotOpensTheBookAndEndsAnySelection) {
    startGame();
    pickUp(kItems[0]);
    advance(500);
    tapSlot("Rusty Key");
    advance(10);
    // Taken after the pickup has opened the bar with its sound. The diary slot closes the bar
    // silently, so the count must not change.
    auto closeSounds = playedOn(AudioChannels::kChest).size();

    tapSlot("Adventure Diary");
    EXPECT_TRUE(isShown("adventureDiary"));
    EXPECT_FALSE(g().activeSlot);
    EXPECT_EQ(g().getWorkOn, "");
    advance(500);
    EXPECT_TRUE(closedChestShows());
    EXPECT_EQ(bar().y, 80);
    EXPECT_FALSE(isShown("borderhover"));
    EXPECT_FALSE(isShown("itemnamepanel"));
    EXPECT_EQ(playedOn(AudioChannels::kChest).size(), closeSounds);
    EXPECT_FALSE(e().stage.hasGlobalTap("closeItemPanel"));
}

// ---- Pages

TEST_F(HudTest, TheSixthRowEndsPageOneAndTheSeventhOpensPageTwo) {
    // Four items and the diary make five rows, so the pickup brings the sixth. It fills page one
    // at x 624 without turning the page.
    for (int i = 0; i < 4; ++i) store().insertRecord(kItems[i].name, kItems[i].path, "e", "s");
    startGame();
    pickUp(kItems[4]);
    advance(500);
    EXPECT_EQ(slotsOn(1).size(), 6u);
    EXPECT_EQ(page(1).children().back()->x, 192 + 6 * 72);
    EXPECT_TRUE(page(1).visible);
    EXPECT_TRUE(slotsOn(2).empty());

    pickUp(kItems[5]);
    EXPECT_EQ(slotsOn(2), std::vector<std::string>{"Silver Key"});
    EXPECT_EQ(page(2).children().back()->x, 264);
    // No time passes before this check: the pickup turns to the new slot's page at once.
    EXPECT_TRUE(page(2).visible);
    EXPECT_FALSE(page(1).visible);

    press("inventoryback");
    EXPECT_TRUE(page(1).visible);
    EXPECT_FALSE(page(2).visible);
    press("inventoryforward");
    EXPECT_TRUE(page(2).visible);

    // While the call value is "Slot", a chest tap shows page 2 first.
    press("inventoryback");
    tapChest();
    advance(500);
    tapChest();
    EXPECT_TRUE(page(2).visible);
    // With the call value emptied, reopening keeps the page that was showing, page one after the
    // back button.
    hud().setCallVal("");
    press("inventoryback");
    tapChest();
    advance(500);
    tapChest();
    EXPECT_TRUE(page(1).visible);
}

TEST_F(HudTest, AThirteenthRowGetsAThirdPage) {
    // Eleven items and the diary fill two pages of six exactly, so the next pickup has to create a
    // page rather than fill an empty one.
    for (int i = 0; i < 11; ++i) store().insertRecord(kItems[i].name, kItems[i].path, "e", "s");
    startGame();
    EXPECT_EQ(slotsOn(1).size(), 6u);
    EXPECT_EQ(slotsOn(2).size(), 6u);
    EXPECT_EQ(page(2).children().back()->x, 192 + 6 * 72);
    pickUp(kItems[11]);
    advance(500);
    EXPECT_EQ(slotsOn(3), std::vector<std::string>{"Fuse"});
    EXPECT_EQ(page(3).children().back()->x, 264);
    EXPECT_TRUE(page(3).visible);
    EXPECT_TRUE(hud().slotCentre("Fuse").has_value());
    press("inventoryback");
    EXPECT_TRUE(page(2).visible);
    press("inventoryback");
    EXPECT_TRUE(page(1).visible);
    press("inventoryforward");
    press("inventoryforward");
    EXPECT_TRUE(page(3).visible);
    // Forward on the last page stays there; it does not wrap round to page one.
    press("inventoryforward");
    EXPECT_TRUE(page(3).visible);
}

TEST_F(HudTest, SlotSpacingComesFromTheSlotImageWidth) {
    // The image must exist before startGame, because its width is read when the slots are laid
    // out.
    writePng("images/objects/wide/crateslot.png", 80, 60);
    store().insertRecord("Crate", "images/objects/wide/crate.png", "e", "s");
    store().insertRecord(kItems[0].name, kItems[0].path, "e", "s");
    startGame();
    auto& slots = page(1).children();
    ASSERT_EQ(slots.size(), 3u);
    // A slot's own width is multiplied by its position, not added up along the row: the crate
    // stands at 192 + 2 * 92 = 376, and the key after it at 192 + 3 * 72 = 408.
    EXPECT_EQ(slots[1]->x, 192 + 2 * (80 + 12));
    EXPECT_EQ(slots[2]->x, 192 + 3 * (60 + 12));
}

TEST_F(HudTest, TheLabelNamesTheItemInTheActiveLanguage) {
    game::PackData data;
    data.id = "french";
    // Only one name is translated, so the second item shows what happens when the pack has no
    // entry.
    data.objectNames = {{"Rusty Key", "Clé rouillée"}};
    game::LanguagePack french(data);
    g().language = "french";
    g().getClass = &french;
    store().insertRecord(kItems[0].name, kItems[0].path, "e", "s");
    store().insertRecord(kItems[1].name, kItems[1].path, "e", "s");
    startGame();
    tapChest();
    advance(500);
    tapSlot("Rusty Key");
    EXPECT_EQ(label().text(), "Clé rouillée");
    // Only the label is translated; getWorkOn keeps the English name under which the row is
    // stored.
    EXPECT_EQ(g().getWorkOn, "Rusty Key");
    // A name the pack lacks is shown in English.
    tapSlot("Flower Base");
    EXPECT_EQ(label().text(), "Flower Base");
    // The pack is local to this test and dies before the fixture destroys the game, so the HUD is
    // dropped here, while the pack still exists.
    g().hud.reset();
}

TEST_F(HudTest, SlotCentreOnlyWhileATapWouldReachTheSlot) {
    startGame();
    // The centre is empty for three different reasons in turn: the bar is closed, the inventory
    // does not hold the item, and a capture is blocking taps.
    EXPECT_FALSE(hud().slotCentre("Adventure Diary"));
    tapChest();
    advance(500);
    auto centre = hud().slotCentre("Adventure Diary");
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->x, 264);
    EXPECT_EQ(centre->y, 440);
    EXPECT_FALSE(hud().slotCentre("Rusty Key"));
    hud().captureScene();
    EXPECT_FALSE(hud().slotCentre("Adventure Diary"));
}

// ---- Leaving the game

TEST_F(HudTest, HomeWithTheBarOpenThenANewHudStartsClosedAndFresh) {
    // Leaves with everything open at once, the bar, a selection, an info text and a running
    // thunder timer, so that anything not cleaned up would show in the next HUD.
    registerMenus();
    startGame();
    pickUp(kItems[0]);
    advance(500);
    tapSlot("Rusty Key");
    advance(10);
    hud().infoPanelFunction("A rusty old key");
    g().thunderTimer = e().timers.every(8000, 0, [] {});
    // A copy of the id is needed, since leaving sets the game's field to 0 and the timer could not
    // be looked up through it.
    auto thunder = g().thunderTimer;
    e().audio.clearEvents();

    tap(shown("home"));
    EXPECT_EQ(e().scenes.currentName(), "main_menu");
    EXPECT_TRUE(hud().mainGroup().removed());
    EXPECT_FALSE(hud().live());
    EXPECT_FALSE(e().timers.active(thunder));
    EXPECT_EQ(g().thunderTimer, 0u);
    EXPECT_FALSE(e().stage.hasGlobalTap("closeItemPanel"));
    EXPECT_FALSE(e().stage.hasGlobalTap("closeItemTopPanel"));
    EXPECT_FALSE(g().activeSlot);
    EXPECT_EQ(g().getWorkOn, "");
    EXPECT_EQ(playedOn(AudioChannels::kMenuMusic), std::vector<std::string>{"music/bg.mp3"});
    // Delayed steps of the old HUD find nothing to do, and a scene calling it changes nothing.
    advance(3000);
    hud().caseInventory("Rusty Key");
    hud().infoPanelFunction("late");
    EXPECT_FALSE(isShown("toppanel"));

    game::addChest(g());
    EXPECT_TRUE(hud().live());
    EXPECT_FALSE(bar().visible);
    EXPECT_EQ(bar().y, 80);
    EXPECT_TRUE(page(1).visible);
    // The rows live in the store and outlast the HUD, so the new one builds the key's slot again
    // while the selection is gone.
    EXPECT_EQ(slotsOn(1), (std::vector<std::string>{"Adventure Diary", "Rusty Key"}));
    EXPECT_FALSE(isShown("borderhover"));
    EXPECT_FALSE(g().activeSlot);
    // The old text came 3000 earlier and its timer was due at 5000. After 2500 more the clock
    // stands at 5500, so a timer left over would have closed this one.
    hud().infoPanelFunction("A new text");
    advance(2500);  // the old text's timer would have fired by now
    EXPECT_TRUE(infoShows());

    hud().showInventory();
    advance(1000);
    EXPECT_TRUE(closedChestShows());
    pickUp(kItems[1]);
    advance(500);
    EXPECT_TRUE(barIsOpen());
    EXPECT_EQ(e().audio.pathOn(AudioChannels::kChest), kOpenSound);
}

TEST_F(HudTest, ANewHudReplacesAnEndedOneThatWasNeverRemoved) {
    startGame();
    tapChest();
    advance(500);
    hud().closeInventory();
    hud().hideThings();
    hud().infoPanelFunction("The End");
    // Kept for comparing addresses only. The HUD is replaced without having gone home, so addChest
    // itself has to remove the old group and its tap listener.
    auto* old = &hud().mainGroup();
    game::addChest(g());
    EXPECT_EQ(std::count_if(e().stage.root().children().begin(), e().stage.root().children().end(),
                            [](auto& child) { return child->name == "mainGroup"; }),
              1);
    EXPECT_NE(&hud().mainGroup(), old);
    EXPECT_FALSE(e().stage.hasGlobalTap("closeItemTopPanel"));
}

// Home and the memory map lead nowhere while their screens are not built: the game stays as it is,
// HUD and sound alike.
TEST_F(HudTest, AChangeToAScreenNotBuiltLeavesTheHudAndTheSoundAsTheyWere) {
    // Registers a screen, but neither of the two that the buttons lead to.
    e().scenes.registerScreen("room", [] { return std::make_shared<eng::Screen>(); });
    startGame();
    tapChest();
    advance(500);
    g().thunderTimer = e().timers.every(8000, 0, [] {});
    e().audio.clearEvents();

    tap(shown("home"));
    EXPECT_TRUE(hud().live());
    EXPECT_FALSE(hud().mainGroup().removed());
    tap(shown("memorymap"));
    EXPECT_EQ(hud().mainGroup().alpha, 1);
    // Cleared just before the taps, so an empty list means that no menu music started and nothing
    // else was recorded on any channel.
    EXPECT_TRUE(e().audio.events().empty());
    EXPECT_TRUE(e().timers.active(g().thunderTimer));
    EXPECT_TRUE(barIsOpen());
}

TEST_F(HudTest, TheMemoryMapHidesTheHudAndItsReturnPutsTheBarDown) {
    registerMenus();
    startGame();
    pickUp(kItems[0]);
    advance(500);
    tapSlot("Rusty Key");
    advance(10);
    g().thunderTimer = e().timers.every(8000, 0, [] {});
    auto thunder = g().thunderTimer;

    tap(shown("memorymap"));
    EXPECT_EQ(e().scenes.currentName(), "memorymap");
    // For the map the HUD is made transparent, not removed as it is on the way home, so the same
    // HUD can come back.
    EXPECT_EQ(hud().mainGroup().alpha, 0);
    EXPECT_FALSE(e().timers.active(thunder));
    // Unseen, it takes no taps.
    EXPECT_FALSE(hud().slotCentre("Rusty Key"));

    advance(400);
    hud().closeInventory();
    // Restores the alpha after the bar was closed unseen. The bar is at 80 at once, without a
    // visible slide, and the 500 that follow show that no slide is still running to move it.
    hud().getMainGroupAlpha();
    EXPECT_EQ(hud().mainGroup().alpha, 1);
    EXPECT_EQ(bar().y, 80);
    advance(500);
    EXPECT_EQ(bar().y, 80);
    EXPECT_FALSE(g().activeSlot);
    EXPECT_EQ(g().getWorkOn, "");
    EXPECT_TRUE(closedChestShows());
    EXPECT_FALSE(isShown("itemnamepanel"));
}

}  // namespace
