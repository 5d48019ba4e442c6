/*
 * Checks when the HUD's text banner appears, moves and closes. A normal text closes after 5000 or
 * on a tap that no object takes, while an ending text stands lower and stays until resetPanel,
 * unless it replaced a normal one still showing. The mode is read from the game's message field,
 * so tests set it before calling infoPanelFunction. The tap listener "closeItemTopPanel" is
 * checked along with the panel, since one left behind or missing would change how the next text
 * closes.
 */
#include <functional>
#include <ostream>

#include "tests/core/hud_fixture.h"

namespace {

TEST_F(HudTest, ANormalTextHidesAfter5000AndANewOneStartsTheTimeAgain) {
    startGame();
    hud().infoPanelFunction("first");
    auto panel = shown("toppanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->y, 0);
    EXPECT_EQ(infoText().y, 18);
    EXPECT_EQ(infoText().text(), "first");
    EXPECT_EQ(infoText().alpha, 1);
    advance(3000);
    hud().infoPanelFunction("second");
    // The first text's timer would fire at 5000, which is 2000 into the second text. Surviving
    // 4999 shows that it was cancelled, and the single step after that shows that the new time is
    // 5000.
    advance(4999);
    EXPECT_TRUE(infoShows());
    EXPECT_EQ(infoText().text(), "second");
    advance(1);
    EXPECT_FALSE(isShown("toppanel"));
    EXPECT_EQ(infoText().text(), "");
    EXPECT_FALSE(e().stage.hasGlobalTap("closeItemTopPanel"));
}

// A text of many lines takes more of the banner; the next short one finds it as the first did.
TEST_F(HudTest, ALongTextGrowsTheBannerDownwardsAndAShortOneAfterItDoesNot) {
    startGame();
    std::string longText;
    // Builds 443 characters, enough to wrap over many lines at any likely width.
    for (int i = 0; i < 40; ++i) longText += "many words ";
    longText += "end";
    hud().infoPanelFunction(longText);
    auto panel = shown("toppanel");
    ASSERT_TRUE(panel);
    // anchorY is the share of the text's height above its y, so 1 - anchorY of the scaled height
    // lies below it. The panel is anchored at its middle, hence half its height in the check that
    // follows.
    const float textBottom =
        infoText().y + infoText().size().h * infoText().yScale * (1 - infoText().anchorY);
    EXPECT_GT(panel->y + panel->height() * panel->yScale / 2, textBottom);
    EXPECT_GE(infoText().y - infoText().size().h * infoText().yScale * infoText().anchorY, 0);

    hud().infoPanelFunction("short");
    EXPECT_EQ(panel->y, 0);
    EXPECT_EQ(panel->yScale, 1);
    EXPECT_EQ(infoText().y, 18);
}

TEST_F(HudTest, AFreeTapClosesANormalTextAndATakenTapDoesNot) {
    startGame();
    auto thing = e().display.rect(e().stage.screenLayer(), 400, 200, 60, 60);
    // Returning true takes the tap, so it never reaches the stage-wide listener that closes the
    // text.
    thing->addTap("scene", [](const eng::TapEvent&) { return true; });
    hud().infoPanelFunction("a line");
    tapAt(430, 230);
    EXPECT_TRUE(infoShows());
    tapAt(100, 100);
    EXPECT_FALSE(infoShows());
    EXPECT_FALSE(e().stage.hasGlobalTap("closeItemTopPanel"));
    // Its timer went with it: a later text gets its full time.
    advance(3000);
    hud().infoPanelFunction("later");
    // The closed text's timer would have fired at 5000, 2000 into the later one; at 7000 the later
    // text must still show.
    advance(4000);
    EXPECT_TRUE(infoShows());
}

TEST_F(HudTest, SelectingHidesTheTextAndTheSelectionsFreeTapClosesALaterOne) {
    startGame();
    pickUp(kItems[0]);
    advance(500);
    hud().infoPanelFunction("picked up");
    tapSlot("Rusty Key");
    EXPECT_FALSE(isShown("toppanel"));
    advance(10);
    hud().infoPanelFunction("Nothing happens");
    // One free tap does both jobs here: it hides the text and ends the selection.
    tapEmptySpace();
    EXPECT_FALSE(infoShows());
    EXPECT_FALSE(g().activeSlot);
}

TEST_F(HudTest, AnEndingTextStandsLowerAndStaysUntilReset) {
    startGame();
    g().message = game::InfoPanelMode::Ending;
    hud().infoPanelFunction("He woke up");
    auto panel = shown("toppanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->y, 200);
    // The banner shows whole, so its one line stands in its middle, above the bottom border.
    const float textMiddle =
        infoText().y + infoText().size().h * infoText().yScale * (0.5f - infoText().anchorY);
    EXPECT_NEAR(textMiddle, panel->y, 4);
    EXPECT_FALSE(e().stage.hasGlobalTap("closeItemTopPanel"));
    // Tries the three ways a normal text closes, by tap, by direct call and by time; none may
    // touch an ending text shown on its own.
    tapEmptySpace();
    hud().closeItemTopPanel();
    advance(7000);
    EXPECT_TRUE(infoShows());

    hud().resetPanel();
    EXPECT_FALSE(isShown("toppanel"));
    EXPECT_EQ(inHud("toppanel")->y, 0);
    EXPECT_EQ(infoText().y, 18);
    EXPECT_EQ(infoText().alpha, 0);
    EXPECT_EQ(infoText().text(), "");
    // resetPanel puts the tap listener back although no text shows, so the tap below must find it
    // harmless. It also leaves the text at alpha 0, which the next text has to raise to 1 again.
    EXPECT_TRUE(e().stage.hasGlobalTap("closeItemTopPanel"));
    tapEmptySpace();

    g().message = game::InfoPanelMode::Normal;
    hud().infoPanelFunction("Welcome back");
    EXPECT_EQ(infoText().alpha, 1);
    EXPECT_EQ(shown("toppanel")->y, 0);
}

struct EndingClose {
    const char* what;
    // Receives the fixture from outside the class, so the helpers it calls have to be public in
    // HudTest.
    std::function<void(HudTest&)> act;
};

// GoogleTest finds this by argument type, in the same namespace as the struct, and prints the
// case's name in place of raw bytes.
void PrintTo(const EndingClose& c, std::ostream* out) {
    *out << c.what;
}

class HudEndingCloseTest : public HudTest, public ::testing::WithParamInterface<EndingClose> {};

// The ending text comes at 1000 and is still there at 6500. Having replaced an open normal text it
// does close: on a free tap, or 6000 after it came, which the second case reaches with its last
// 500.
TEST_P(HudEndingCloseTest, AnEndingTextOverAnOpenNormalOneClosesLikeIt) {
    startGame();
    hud().infoPanelFunction("The End");
    advance(1000);
    g().message = game::InfoPanelMode::Ending;
    hud().infoPanelFunction("It was a dream");
    EXPECT_EQ(shown("toppanel")->y, 200);
    advance(5500);  // past the normal text's own time: its timer went when the new text came
    ASSERT_TRUE(infoShows());
    GetParam().act(*this);
    EXPECT_FALSE(infoShows());
}

INSTANTIATE_TEST_SUITE_P(Hud, HudEndingCloseTest,
                         ::testing::Values(EndingClose{"freeTap", [](HudTest& t) { t.tapEmptySpace(); }},
                                           EndingClose{"after6000", [](HudTest& t) { t.advance(500); }}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HudTest, TheInfoTextScaleFollowsTheLanguage) {
    startGame();
    const std::pair<const char*, float> scales[] = {
        {"english", 1.2f}, {"arabic", 1.6f}, {"russian", 1.4f}, {"thai", 1.4f}, {"french", 1.2f}};
    // The scale is chosen anew on each call, so a language change takes effect with the next text
    // and needs no new HUD.
    for (auto [language, scale] : scales) {
        g().language = language;
        hud().infoPanelFunction("text");
        EXPECT_EQ(infoText().xScale, scale) << language;
        EXPECT_EQ(infoText().yScale, scale) << language;
    }
    g().language = "english";
}

TEST_F(HudTest, AnEmptyTextLeavesThePanelAsItWas) {
    startGame();
    hud().infoPanelFunction("a line");
    advance(3000);
    // An empty text neither replaces the line nor restarts its timer: 3000 and 2000 add up to the
    // first text's 5000.
    hud().infoPanelFunction("");
    EXPECT_EQ(infoText().text(), "a line");
    advance(2000);
    EXPECT_FALSE(infoShows());
}

}  // namespace
