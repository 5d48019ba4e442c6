/*
 * Plays the dark jungle and the stone man's close-up by taps and item uses, then checks pictures,
 * stage rows, statuses, info lines and sounds. Two puzzles are covered: the owl statue on its
 * base, which moves the guard aside and opens the side way, and the two gems in the stone man's
 * eyes, which open the mouth on the fuse. Progress is kept in the store, so the tests leave scenes
 * and enter them again to see that the stored state rebuilds the right picture. Both gem orders
 * run through one driver, setGems, fed with a table of GemStep entries.
 */
#include "tests/scenes/jungle_fixture.h"

// Named ahead of its definition because setGems takes a vector of it by reference, which needs no
// complete type here; setGems itself has to be defined after the struct.
struct GemStep;

class DarkJungleTest : public IslandHarness {
protected:
    void setGems(const std::vector<GemStep>& order);
    // A name other than "Red Gemstone" gets the blue picture, so a mistyped red gem would not be
    // noticed here.
    void giveGem(const std::string& gem) {
        give(gem, gem == "Red Gemstone" ? "images/objects/hall/redjewel.png"
                                        : "images/objects/jungle/bluejewel.png");
    }
    // Keeps the order in which the store returns the rows. Callers compare whole vectors, so a row
    // in the wrong place fails just as a lost one does.
    std::vector<std::string> rowNames(const std::string& stageKey) {
        std::vector<std::string> names;
        for (auto& row : g().store->selectStage(stageKey)) names.push_back(row.objectName);
        return names;
    }
};

TEST_F(DarkJungleTest, FirstVisitTheGuardBlocksTheWayAndTheSmallStoneManIsShut) {
    enter("darkjunglescene");
    EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "darkjunglescene");
    EXPECT_EQ(g().store->selectMemoryMapOnScene("darkjunglescene").size(), 1u);
    EXPECT_TRUE(shownInScene("Mid Statue"));
    EXPECT_FALSE(shownInScene("Side Statue"));
    auto shut = picture("images/objects/darkjungle/closedmouth.png");
    ASSERT_TRUE(shut);
    // A greater depth lies in front: the shut mouth has to cover the stone man's own object, which
    // is what the tap further down reaches through it.
    EXPECT_GT(depthOf(shut), depthOf(inScene("Stone Man")));
    tap("Mid Statue");
    EXPECT_EQ(plays("music/statueclick.mp3"), 1);
    // The "?" stands in when the room has no such line, so that a missing text cannot match an
    // empty info line.
    EXPECT_EQ(info(), g().getClass->roomLine("langDarkJungleScene", "Mid Statue").value_or("?"));
    // The small picture takes no taps: the stone man beneath still leads to the close-up.
    tapAt(132, 378);
    advance(400);
    EXPECT_EQ(screenName(), "stonemanscene");
    back();
    EXPECT_EQ(screenName(), "darkjunglescene");
}

TEST_F(DarkJungleTest, OnlyTheBaseTakesTheOwlAndTheGuardSlidesAsideForGood) {
    give("Owl Statue", "images/objects/hall/owlstatue.png");
    enter("darkjunglescene");
    int buzzes = vibrations();
    // The right item on the wrong object costs one buzz and is kept; only the use on Owl Base
    // below takes it from the bag.
    use("Owl Statue", "Mid Statue");
    EXPECT_EQ(vibrations(), buzzes + 1);
    EXPECT_TRUE(hasItem("Owl Statue"));
    g().hud->closeItemPanel();

    use("Owl Statue", "Owl Base");
    EXPECT_FALSE(hasItem("Owl Statue"));
    EXPECT_EQ(status("darkjunglescene"), "owlcompleted");
    // Written at the use, not when the slide ends.
    EXPECT_EQ(rowNames("darkjunglescene"), (std::vector<std::string>{"Side Statue", "Stone Man"}));
    EXPECT_TRUE(picture("images/objects/darkjungle/owl.png"));
    EXPECT_EQ(plays("music/statuemove.mp3"), 1);
    EXPECT_EQ(info(), success("Jungle Owl Statue"));
    // Fetched before the clock runs, because its end position and its refusal of taps are checked
    // on this same object after the slide.
    auto guard = inScene("Mid Statue");
    ASSERT_TRUE(guard);
    // At 1100 ms the guard rests at x 495 and is out of a finger's reach; 1000 ms later, 2100 in
    // all, Side Statue has become fully opaque.
    advance(1100);
    EXPECT_FALSE(eng::hitTestable(*guard));
    EXPECT_FLOAT_EQ(guard->x, 495);
    advance(1000);
    EXPECT_FLOAT_EQ(inScene("Side Statue")->alpha, 1);

    tap("Side Statue");
    advance(400);
    EXPECT_EQ(screenName(), "welljunglescene");
    back();
    EXPECT_EQ(screenName(), "darkjunglescene");
    EXPECT_TRUE(picture("images/objects/darkjungle/owl.png"));
    EXPECT_TRUE(shownInScene("Side Statue"));
    EXPECT_FALSE(inScene("Mid Statue"));
}

TEST_F(DarkJungleTest, LeavingDuringTheSlideStillOpensTheWay) {
    give("Owl Statue", "images/objects/hall/owlstatue.png");
    enter("darkjunglescene");
    use("Owl Statue", "Owl Base");
    // No time is let pass after the use, so the slide is still ahead when the scene is left. The
    // 3000 ms are spent in the backyard, and the return visit has to rely on the rows written at
    // the use.
    tap("downarrow");
    advance(3000);
    EXPECT_EQ(screenName(), "backyardscene");
    enter("darkjunglescene");
    EXPECT_FALSE(inScene("Mid Statue"));
    EXPECT_TRUE(shownInScene("Side Statue"));
}

namespace {

// The close-up's pictures for one or both gems set. They differ by a leading g in the file name
// from the dark jungle's small ones, which each GemStep names in smallImage.
const std::string kRedEye = "images/objects/darkjungle/gredmouth.png";
const std::string kBlueEye = "images/objects/darkjungle/gbluemouth.png";
const std::string kBothEyes = "images/objects/darkjungle/gbotheyes.png";

}  // namespace

// One gem into the eyes, and what the close-up and the dark jungle show afterwards.
struct GemStep {
    std::string gem;
    bool leaveFirst;  // the close-up is left and entered again before this gem
    // Besides being compared with the store, "completed" decides whether setGems expects the fuse
    // to show and the Eyes row to be gone.
    std::string status;
    std::string successKey;
    std::string stateImage;
    std::string smallImage;  // the dark jungle's picture on the next visit there
};

// Hands over the gems before entering, then uses them in table order. It needs a stone man with no
// gem set yet, since the first check expects the shut mouth.
void DarkJungleTest::setGems(const std::vector<GemStep>& order) {
    for (const auto& step : order) giveGem(step.gem);
    enter("stonemanscene");
    EXPECT_TRUE(picture("images/objects/darkjungle/gclosedmouth.png"));
    EXPECT_FALSE(shownInScene("Fuse"));
    for (const auto& step : order) {
        SCOPED_TRACE(step.gem);
        if (step.leaveFirst) {
            back();
            enter("stonemanscene");
            // Fits the second step only: what must still be there is the first gem's picture. On a
            // first step no gem is set, so leaveFirst has to be false there.
            EXPECT_TRUE(picture(order.front().stateImage));
        }
        int completes = plays("music/complete.mp3");
        use(step.gem, "Eyes");
        EXPECT_FALSE(hasItem(step.gem));
        EXPECT_EQ(status("stonemanscene"), step.status);
        EXPECT_EQ(info(), success(step.successKey));
        EXPECT_EQ(plays("music/complete.mp3"), completes + 1);
        int stateImages = 0;
        // Adds 1 for each of the three pictures found. With red then blue, the first step must
        // leave only the red eye and the second only both eyes; a red eye left behind would give
        // 2.
        for (auto* path : {&kRedEye, &kBlueEye, &kBothEyes}) stateImages += bool(picture(*path));
        EXPECT_TRUE(picture(step.stateImage));
        EXPECT_EQ(stateImages, 1);
        EXPECT_EQ(shownInScene("Fuse"), step.status == "completed");
        EXPECT_EQ(hasRow("stonemanscene", "Eyes"), step.status != "completed");
        // The eyes stay until the close-up is left, and still give their line.
        EXPECT_TRUE(shownInScene("Eyes"));
        // The small picture is checked from outside, then the close-up is entered again so that
        // the next gem starts from stored progress and not from the live scene.
        back();
        EXPECT_EQ(screenName(), "darkjunglescene");
        EXPECT_TRUE(picture(step.smallImage));
        enter("stonemanscene");
    }
    // The small fuse gets its row behind those already there, once the second gem is in.
    EXPECT_EQ(rowNames("darkjunglescene").back(), "Small Fuse");
}

TEST_F(DarkJungleTest, RedGemFirstThenBlueOpensTheMouth) {
    setGems({{"Red Gemstone", false, "redmouth", "Blue Gemstone Missing", kRedEye,
              "images/objects/darkjungle/redmouth.png"},
             {"Blue Gemstone", false, "completed", "Mouth Opened", kBothEyes,
              "images/objects/darkjungle/botheyes.png"}});
}

TEST_F(DarkJungleTest, BlueGemFirstThenRedOnALaterVisitOpensTheMouth) {
    setGems({{"Blue Gemstone", false, "bluemouth", "Red Gemstone Missing", kBlueEye,
              "images/objects/darkjungle/bluemouth.png"},
             {"Red Gemstone", true, "completed", "Mouth Opened", kBothEyes,
              "images/objects/darkjungle/botheyes.png"}});
}

TEST_F(DarkJungleTest, WrongItemsOnTheStoneManAndTheLookOnlyFace) {
    giveGem("Red Gemstone");
    give("Hammer", "images/objects/store/hammer.png");
    enter("stonemanscene");
    int buzzes = vibrations();
    use("Hammer", "Eyes");
    g().hud->closeItemPanel();
    // A right gem on the wrong spot is refused like the hammer on the right one, which makes the
    // two buzzes counted below.
    use("Red Gemstone", "Green Gemstone");
    g().hud->closeItemPanel();
    EXPECT_EQ(vibrations(), buzzes + 2);
    EXPECT_TRUE(hasItem("Hammer") && hasItem("Red Gemstone"));
    EXPECT_EQ(status("stonemanscene"), "");

    tap("Green Gemstone");
    advance(500);
    tap("Mouth Shut");
    advance(500);
    // Looking at these two changes nothing: both rows stay and no gem enters the bag.
    EXPECT_TRUE(hasRow("stonemanscene", "Green Gemstone") && hasRow("stonemanscene", "Mouth Shut"));
    EXPECT_FALSE(hasItem("Green Gemstone"));
}

TEST_F(DarkJungleTest, TheFuseLeftInTheMouthCanStillBeTakenAndThenTheStoneManIsDone) {
    giveGem("Red Gemstone");
    giveGem("Blue Gemstone");
    enter("stonemanscene");
    use("Red Gemstone", "Eyes");
    use("Blue Gemstone", "Eyes");
    back();
    EXPECT_EQ(screenName(), "darkjunglescene");
    EXPECT_TRUE(picture("images/objects/darkjungle/botheyes.png"));
    ASSERT_TRUE(shownInScene("Small Fuse"));
    // Aimed at a point and not at a name, so whatever lies on top there answers; it has to lead to
    // the close-up.
    tapAt(135, 388);
    advance(400);
    EXPECT_EQ(screenName(), "stonemanscene");
    EXPECT_TRUE(picture("images/objects/darkjungle/gbotheyes.png"));
    // The Eyes object outlived the last gem during that visit, but its row was deleted, so this
    // new visit builds none.
    EXPECT_FALSE(inScene("Eyes"));
    tap("Fuse");
    advance(500);
    EXPECT_TRUE(hasItem("Fuse"));
    // Taking the fuse clears the whole close-up, the look-only rows included.
    EXPECT_TRUE(rowNames("stonemanscene").empty());
    back();
    // Stone Man and Small Fuse are both gone, while the owl puzzle's rows are untouched: neither
    // puzzle depends on the other. The picture with both eyes remains although nothing there can
    // be tapped any more.
    EXPECT_EQ(rowNames("darkjunglescene"),
              (std::vector<std::string>{"Owl Base", "Mid Statue", "Side Statue"}));
    EXPECT_TRUE(picture("images/objects/darkjungle/botheyes.png"));
    EXPECT_FALSE(inScene("Stone Man"));
}
