/*
 * Drives the adventure diary and the clue capture through the HUD with a simulated clock and
 * finger taps, and checks what the display tree, log and audio events hold at chosen moments.
 * Diary tests put entries in the store, start the game, open the bar and tap the diary's slot,
 * because the book reads its entries when it opens. Capture tests call captureScene directly and
 * step through its timeline: 1000 to fade in, 3000 of blocked taps, objects gone by 4100. Times
 * add up from one advance call to the next, so the order of calls sets the meaning of each number.
 */
#include <string>
#include <vector>

#include "core/audio_channels.h"
#include "tests/core/hud_fixture.h"

namespace {

using game::AudioChannels;

const char* const kEntries[][2] = {
    {"Wendrel 805", "images/adventurebook/805.png"},
    {"Clock Color", "images/adventurebook/clockcolor.png"},
    {"Magic Ball", "images/adventurebook/magicball.png"},
};

class HudDiaryTest : public HudTest {
public:
    // Inserts the first entries of kEntries in table order, so the last one inserted counts as the
    // newest: write(2) makes "Clock Color" the page the diary opens on. The argument must not
    // exceed the three rows of the table.
    void write(int entries) {
        for (int i = 0; i < entries; ++i) store().insertAdventureBook(kEntries[i][0], kEntries[i][1]);
    }
    // Includes startGame, so a test that already has a HUD opens the diary by hand instead of
    // building a second one. The 500 lets the bar finish its slide, since tapSlot needs a slot
    // that can be tapped.
    void openDiary() {
        startGame();
        tapChest();
        advance(500);
        tapSlot("Adventure Diary");
    }
    auto& diary() { return static_cast<eng::Group&>(*inHud("adventureDiary")); }
    // The page that shows, by its entry's name; "" when none does.
    std::string pageShown() {
        std::string name;
        // Names are joined rather than stopping at the first hit, so two pages showing together
        // give a string such as "Wendrel 805Clock Color" and fail a comparison with either name.
        for (const auto& entry : kEntries)
            if (auto page = shown(entry[0])) name += page->name;
        return name;
    }
    bool arrow(const char* name) { return isShown(name); }
};

TEST_F(HudDiaryTest, OpensOnTheNewestPageAndFadesIn) {
    write(1);
    openDiary();
    // The book is in the tree and counts as shown from the tap on, though still transparent; alpha
    // has to be read apart from visibility.
    EXPECT_EQ(diary().alpha, 0);
    EXPECT_EQ(pageShown(), "Wendrel 805");
    auto page = shown("Wendrel 805");
    EXPECT_EQ(static_cast<eng::Image&>(*page).path(), "images/adventurebook/805.png");
    EXPECT_EQ(page->x, 428);
    EXPECT_EQ(page->y, 238);
    EXPECT_FALSE(arrow("backbook"));
    EXPECT_FALSE(arrow("forwardbook"));
    EXPECT_EQ(shown("close")->x, 778);
    EXPECT_EQ(shown("close")->y, 28);
    advance(1000);
    EXPECT_EQ(diary().alpha, 1);
    // The book covers the screen: taps meant for the scene go nowhere.
    e().log.clear();
    tapAt(300, 300);
    EXPECT_TRUE(e().log.contains("Controling"));
}

TEST_F(HudDiaryTest, WithoutEntriesItOpensEmpty) {
    openDiary();
    EXPECT_TRUE(isShown("adventureDiary"));
    EXPECT_EQ(pageShown(), "");
    EXPECT_FALSE(arrow("backbook"));
    EXPECT_FALSE(arrow("forwardbook"));
}

// With three entries the book opens on the third, "Magic Ball", which has no page after it. The
// steps go back to the first page and forward again, so both ends and the middle are seen from
// either side.
TEST_F(HudDiaryTest, TheArrowsLeafThroughThreePages) {
    write(3);
    openDiary();
    advance(1000);
    struct Step {
        const char* arrow;
        const char* page;
        bool back, forward;
    };
    const Step steps[] = {
        {nullptr, "Magic Ball", true, false},       {"backbook", "Clock Color", true, true},
        {"backbook", "Wendrel 805", false, true},   {"forwardbook", "Clock Color", true, true},
        {"forwardbook", "Magic Ball", true, false},
    };
    int snaps = 0;
    for (const auto& step : steps) {
        // The first step has no arrow: it checks the page the book opened on without a tap, a snap
        // sound or a fade.
        if (step.arrow) {
            tap(shown(step.arrow));
            ++snaps;
            // The old page goes at once; the new one fades in from transparent.
            EXPECT_EQ(pageShown(), step.page);
            EXPECT_LT(shown(step.page)->alpha, 1);
            advance(1000);
            EXPECT_EQ(shown(step.page)->alpha, 1);
        }
        EXPECT_EQ(pageShown(), step.page);
        EXPECT_EQ(arrow("backbook"), step.back) << step.page;
        EXPECT_EQ(arrow("forwardbook"), step.forward) << step.page;
    }
    // Builds a vector of as many copies of the path as there were arrow taps, four here, so a
    // missing or an extra sound on the effects channel fails.
    EXPECT_EQ(playedOn(AudioChannels::kEffects), std::vector<std::string>(snaps, "music/snap.mp3"));
    // The arrows stay in front of the pages.
    auto& children = diary().children();
    EXPECT_EQ(children[children.size() - 2]->name, "backbook");
    EXPECT_EQ(children.back()->name, "forwardbook");
}

TEST_F(HudDiaryTest, ClosingFadesTheBookOutAndRemovesIt) {
    write(2);
    openDiary();
    advance(1000);
    // The fade takes 1000: halfway after 500, and the group leaves the tree at 1000. The close
    // button stays in the tree meanwhile, which is why its listener is checked rather than its
    // presence.
    tap(shown("close"));
    // No second close, and the scene's taps go through again once it is gone.
    EXPECT_FALSE(inHud("close")->hasTap("closeBook"));
    advance(500);
    EXPECT_GT(diary().alpha, 0);
    EXPECT_LT(diary().alpha, 1);
    advance(500);
    EXPECT_FALSE(inHud("adventureDiary"));
    // Every opening reads the entries again.
    store().insertAdventureBook("Magic Ball", "images/adventurebook/magicball.png");
    // Opening the diary also closed the bar, so the chest has to be tapped again before the slot
    // can be reached.
    tapChest();
    advance(500);
    tapSlot("Adventure Diary");
    EXPECT_EQ(pageShown(), "Magic Ball");
}

TEST_F(HudDiaryTest, GetBookTellsWhetherTheDiaryHoldsAnEntry) {
    write(1);
    // The HUD is built but showInventory is not called: getBook answers from the stored entries
    // and needs neither the chest nor the open book.
    game::addChest(g());
    EXPECT_TRUE(hud().getBook("Wendrel 805"));
    EXPECT_FALSE(hud().getBook("Clock Color"));
}

// ---- The clue capture

TEST_F(HudDiaryTest, ACaptureOpensAClosedBarAndBlocksEveryTapFor3000) {
    // Events are cleared after the start so that the chest channel holds just the sound of the
    // capture opening the bar. The entry is written after the HUD was built, and the diary still
    // finds it at the end.
    startGame();
    e().audio.clearEvents();
    write(1);
    hud().captureScene("Number");
    EXPECT_EQ(playedOn(AudioChannels::kChest), std::vector<std::string>{"music/openinventory.mp3"});
    EXPECT_EQ(e().audio.pathOn(AudioChannels::kEffects), "music/writing.mp3");
    EXPECT_EQ(e().audio.channelVolume(AudioChannels::kEffects), 0.2f);

    auto book = shown("book");
    auto label = shown("capture");
    ASSERT_TRUE(book && label);
    EXPECT_EQ(book->x, 468);
    EXPECT_EQ(book->y, 338);
    EXPECT_EQ(label->x, 260);
    EXPECT_EQ(label->y, 401);
    EXPECT_EQ(book->alpha, 0);
    advance(1000);
    EXPECT_EQ(book->alpha, 1);
    EXPECT_EQ(label->alpha, 1);

    // Within the 3000 no tap reaches an object: not the chest, not a slot, not the scene.
    advance(1900);
    e().log.clear();
    tapChest();
    tapAt(264, 440);  // the diary's slot
    EXPECT_TRUE(e().log.contains("touch protection"));
    EXPECT_TRUE(barIsOpen());
    EXPECT_FALSE(isShown("adventureDiary"));

    advance(100);
    EXPECT_FALSE(isShown("touchGuard"));
    EXPECT_TRUE(isShown("book"));
    // The open chest takes its taps again, and the diary holds the new page.
    tapChest();
    advance(500);
    EXPECT_TRUE(closedChestShows());
    tapChest();
    advance(500);
    tapSlot("Adventure Diary");
    EXPECT_EQ(pageShown(), "Wendrel 805");
}

TEST_F(HudDiaryTest, ACaptureObjectsLastUntil4000) {
    startGame();
    hud().captureScene("Number");
    // Checks either side of 4000: at 3900 the label is not yet fully transparent, and at 4100 both
    // objects have left the tree, not merely been hidden.
    advance(3900);
    EXPECT_TRUE(isShown("book"));
    EXPECT_GT(shown("capture")->alpha, 0);
    advance(200);
    EXPECT_FALSE(inHud("book"));
    EXPECT_FALSE(inHud("capture"));
}

TEST_F(HudDiaryTest, ACaptureWithTheBarOnPageTwoShowsPageOne) {
    // Six items and the diary row make seven rows, one more than a page holds, so page two has a
    // slot to turn to. As the bar is already open, the capture adds no chest sound.
    for (int i = 0; i < 6; ++i) store().insertRecord(kItems[i].name, kItems[i].path, "e", "s");
    startGame();
    tapChest();
    advance(500);
    press("inventoryforward");
    ASSERT_TRUE(page(2).visible);
    auto chestSounds = playedOn(AudioChannels::kChest).size();
    hud().captureScene("Towel Numbers");
    EXPECT_TRUE(page(1).visible);
    EXPECT_FALSE(page(2).visible);
    EXPECT_EQ(playedOn(AudioChannels::kChest).size(), chestSounds);
}

TEST_F(HudDiaryTest, ASecondCaptureTakesOverFromTheFirst) {
    startGame();
    hud().captureScene("Number");
    // The first capture would end at 4000, only 500 after the second starts. The exact list of one
    // "book" and one "capture" shows that the first pair went at once, and the second then runs
    // its own 3000 and 4000 from its start.
    advance(3500);
    hud().captureScene("Clock");
    std::vector<std::string> books;
    for (auto& child : hud().mainGroup().children())
        if (child->name == "book" || child->name == "capture") books.push_back(child->name);
    EXPECT_EQ(books, (std::vector<std::string>{"book", "capture"}));
    advance(3000);
    EXPECT_FALSE(isShown("touchGuard"));
    EXPECT_TRUE(isShown("book"));
    advance(1100);
    EXPECT_FALSE(inHud("book"));
    EXPECT_FALSE(e().log.contains("already removed from display"));
}

TEST_F(HudDiaryTest, HomeDuringACaptureDropsItsLaterSteps) {
    // The home screen must be registered, or the change would not happen and the HUD would stay
    // live.
    registerMenus();
    startGame();
    hud().captureScene("Number");
    advance(500);
    // The home button is a tap listener, so only a change from elsewhere can leave now.
    hud().gotoHome();
    EXPECT_FALSE(hud().live());
    // Runs past 4000, the end of the capture, so its remaining steps would have come due on the
    // ended HUD; none may raise an error. The new HUD must then take chest taps, with no guard
    // left over.
    advance(5000);
    EXPECT_EQ(e().errors.count(), 0);
    game::addChest(g());
    hud().showInventory();
    advance(1000);
    tapChest();
    advance(500);
    EXPECT_TRUE(barIsOpen());
}

}  // namespace
