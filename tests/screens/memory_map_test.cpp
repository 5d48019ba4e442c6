/*
 * Checks the memory map screen: where its thumbnails go, which one carries the marker, and where
 * closing it leads. Each fixture test first fills the store with area names and sets gotoScene,
 * then shows "memorymap", so the screen is built from that state. The tests then look objects up
 * by name on the stage and compare their positions. The layout rule itself is also called directly
 * through the static thumbnailAt and areas, without a screen.
 */
#include "core/audio_channels.h"
#include "core/hud.h"
#include "engine/geometry.h"
#include "screens/memory_map_screen.h"
#include "tests/screens/screens_fixture.h"

namespace {

class MemoryMapTest : public ScreensTest {
protected:
    // The store and gotoScene must be set before show(), because the screen reads them for its
    // thumbnails and its marker. show() also runs the clock for 100 ms, which tests that time the
    // marker have to count in.
    void enter(std::initializer_list<const char*> areas, const std::string& current) {
        for (const char* area : areas) store().insertMemoryMaps(area);
        game().gotoScene = current;
        show("memorymap");
    }
};

TEST_F(MemoryMapTest, ThumbnailsFillColumnsOfFourInTheOrderEntered) {
    enter({"jscene1", "hallscene", "dinningscene", "kitchenscene", "midcorridorscene", "studyscene"},
          "hallscene");
    // Positions run down a column first: rows are 116 apart from y 60 and columns 200 apart from x
    // 120. The fifth area, midcorridorscene, therefore opens the second column at 320, 60.
    const std::pair<const char*, eng::Point> expected[] = {
        {"jscene1", {120, 60}},       {"hallscene", {120, 176}},       {"dinningscene", {120, 292}},
        {"kitchenscene", {120, 408}}, {"midcorridorscene", {320, 60}}, {"studyscene", {320, 176}}};
    for (const auto& [name, at] : expected) {
        // The cast gives null both when nothing of that name shows and when it is not an image, so
        // the assertion covers both.
        auto thumbnail = std::dynamic_pointer_cast<eng::Image>(find(name));
        ASSERT_TRUE(thumbnail) << name;
        EXPECT_EQ(thumbnail->path(), "images/map/" + std::string(name) + ".jpg");
        EXPECT_FLOAT_EQ(thumbnail->x, at.x) << name;
        EXPECT_FLOAT_EQ(thumbnail->y, at.y) << name;
    }
    // The count starts at 1: number 16 is the last of the fourth column, x 120 + 3 * 200 = 720 and
    // y 60 + 3 * 116 = 408.
    EXPECT_EQ(game::MemoryMapScreen::thumbnailAt(16).x, 720.0f);
    EXPECT_EQ(game::MemoryMapScreen::thumbnailAt(16).y, 408.0f);
}

// Every room with a thumbnail of its own has a frame on the map: one more than the frames hold
// would be drawn past the map's edge.
TEST(MemoryMapFrames, HoldEveryThumbnailOfTheRoomTable) {
    // thumbnailAt gives the centre, so half the size of 164 by 96 is added to reach the right and
    // lower edges. Number 16 reaches 720 + 82 = 802 and 408 + 48 = 456.
    constexpr float kHalfWidth = 164 / 2.0f, kHalfHeight = 96 / 2.0f;
    const int places = static_cast<int>(game::MemoryMapScreen::areas().size());
    for (int n = 1; n <= places; ++n) {
        const eng::Point at = game::MemoryMapScreen::thumbnailAt(n);
        EXPECT_LE(at.x + kHalfWidth, eng::kContentWidth) << "thumbnail " << n << " of " << places;
        EXPECT_LE(at.y + kHalfHeight, eng::kContentHeight) << "thumbnail " << n << " of " << places;
    }
}

TEST_F(MemoryMapTest, TheMarkerStandsOnTheAreaOfTheResumePoint) {
    struct Case {
        const char* gotoScene;
        const char* marked;  // nullptr: no marker
    };
    // Rooms without a thumbnail of their own are marked on the area they belong to: jscene2 counts
    // as jscene1, and both side corridors as the middle one. The boat belongs to no area on the
    // map.
    const Case cases[] = {{"jscene1", "jscene1"},
                          {"jscene2", "jscene1"},
                          {"leftcorridorscene", "midcorridorscene"},
                          {"rightcorridorscene", "midcorridorscene"},
                          {"midcorridorscene", "midcorridorscene"},
                          {"insideboatscene", nullptr}};
    store().insertMemoryMaps("jscene1");
    store().insertMemoryMaps("hallscene");
    store().insertMemoryMaps("midcorridorscene");
    // The stored areas stay the same through the loop; only gotoScene changes, and the map is
    // shown anew for each case so that the marker is placed again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gotoScene);
        game().gotoScene = c.gotoScene;
        show("memorymap");
        auto point = find("point");
        ASSERT_EQ(bool(point), c.marked != nullptr);
        if (!point) continue;
        auto thumbnail = find(c.marked);
        EXPECT_FLOAT_EQ(point->x, thumbnail->x);
        EXPECT_FLOAT_EQ(point->y, thumbnail->y);
    }
}

// The names come from the database, which the player can edit: only the known areas are drawn.
TEST_F(MemoryMapTest, UnknownNamesInTheStoreAreNotDrawn) {
    // The unknown name stands between two known ones to show that it takes up no frame either:
    // hallscene gets the second place, y 60 + 116 = 176, and not the third at 292.
    enter({"jscene1", "../../secret", "hallscene"}, "hallscene");
    EXPECT_FALSE(find("../../secret"));
    ASSERT_TRUE(find("hallscene"));
    EXPECT_FLOAT_EQ(find("hallscene")->y, 176.0f);
    // Looking up the name alone would miss an image drawn under another name, so the paths of all
    // images on the stage are searched too.
    engine().stage.walk([](eng::DisplayObject& o, int) {
        if (o.kind() == eng::ObjectKind::Image) {
            EXPECT_EQ(static_cast<eng::Image&>(o).path().find(".."), std::string::npos);
        }
    });
}

TEST_F(MemoryMapTest, TheMarkerPulsesUntilTheMapClosesBackIntoTheRoom) {
    game::addChest(game());
    enter({"jscene1", "hallscene"}, "hallscene");
    // This shared pointer keeps the marker readable after the map has closed, which the last
    // checks rely on.
    auto point = find("point");
    ASSERT_TRUE(point);
    advance(900);  // 1000 ms after the map was built
    EXPECT_NEAR(point->xScale, 0.4f, 0.001f);
    EXPECT_NEAR(point->yScale, 0.4f, 0.001f);
    // Now 1500 ms after the map was built: the marker is back at full size. The next 1000 ms bring
    // it to 0.4 again at 2500 ms, so one pulse lasts 1500 ms.
    advance(500);
    EXPECT_NEAR(point->xScale, 1.0f, 0.001f);
    advance(1000);
    EXPECT_NEAR(point->xScale, 0.4f, 0.001f) << "and again";

    engine().audio.clearEvents();
    ASSERT_TRUE(press("closebtn"));
    EXPECT_EQ(screenName(), "hallscene");
    EXPECT_FALSE(find("memorymap")) << "the map's group goes at once";
    EXPECT_EQ(engine().audio.pathOn(game::AudioChannels::kEffects), "music/click.mp3");
    EXPECT_FLOAT_EQ(game().hud->mainGroup().alpha, 1.0f);
    // The scale is taken after the close and compared 2000 ms later, longer than a whole pulse. A
    // pulse still running on the removed marker would change it in that time.
    const float scale = point->xScale;
    advance(2000);
    EXPECT_FLOAT_EQ(point->xScale, scale);
    EXPECT_TRUE(find("room:hallscene"));
}

// The way back follows gotoScene and not the marker: the boat has no place on the map, yet closing
// still returns there.
TEST_F(MemoryMapTest, OpenedFromTheBoatItClosesBackIntoTheBoat) {
    enter({"jscene1", "boatsidescene"}, "insideboatscene");
    EXPECT_FALSE(find("point"));
    ASSERT_TRUE(press("closebtn"));
    advance(400);
    EXPECT_EQ(screenName(), "insideboatscene");
}

}  // namespace
