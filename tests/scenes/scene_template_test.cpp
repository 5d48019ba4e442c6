#include "scenes/scene_template.h"

#include "tests/scenes/scene_harness.h"

namespace {

// The hall's stage as a plain test stage: its closed door and open door form a door pair.
class DoorPairStage final : public game::SceneTemplate {
public:
    explicit DoorPairStage(game::Game& g)
        : SceneTemplate(g, {.module = "doorpairstage",
                            .kind = game::SceneKind::Room,
                            .stageKey = "scene3",
                            .background = "images/story/journey1/hall/hall.jpg",
                            .parent = "jscene1",
                            .place = &game::LanguagePack::langHallScene,
                            .tokens = {{"dinningroom", "jscene1"}},
                            .doorPairs = {{"Door Open", "Door Close"}}}) {}
};

}  // namespace

class SceneTemplateTest : public SceneHarness {
protected:
    void SetUp() override {
        e().scenes.registerScreen("doorpairstage", [this] {
            auto s = std::make_shared<DoorPairStage>(g());
            s->build();
            return s;
        });
    }
};

TEST_F(SceneTemplateTest, GuardSwallowsTapsForTheFirst400MsWhileTheBackButtonStaysLive) {
    advance(2100);
    ASSERT_TRUE(e().scenes.show("mysteryboxscene", eng::Effect::None));
    advance(100);
    ASSERT_TRUE(e().stage.find("touchGuard", false));
    e().log.clear();
    tap("Mystery Box");
    EXPECT_TRUE(e().log.contains("touch protection"));
    EXPECT_NE(lastEffect(), "music/drawerlock.mp3");
    tap("downarrow");
    advance(400);
    EXPECT_EQ(screenName(), "jscene1");
}

TEST_F(SceneTemplateTest, PickUpFadesTheObjectDeletesItsRowAndAddsItsSlotToTheOpenedBar) {
    enter("mysteryboxopenscene");
    tap("Motor Boat Key");
    EXPECT_EQ(lastEffect(), "music/click.mp3");
    EXPECT_FALSE(hasRow("mysteryboxopenscene", "Motor Boat Key"));
    EXPECT_TRUE(hasItem("Motor Boat Key"));
    advance(600);
    EXPECT_FALSE(shownInScene("Motor Boat Key"));
    EXPECT_TRUE(g().hud->slotCentre("Motor Boat Key").has_value());
    enter("mysteryboxopenscene");
    EXPECT_FALSE(inScene("Motor Boat Key"));
}

TEST_F(SceneTemplateTest, LookOnlyObjectWithAnItemSelectedGivesTheWrongItemFeedbackAndKeepsTheSelection) {
    give("Rusty Key", "images/objects/hall/rustykey.png");
    enter("jscene1");
    select("Rusty Key");
    ASSERT_TRUE(g().activeSlot);
    int vibrations = e().fakeDevice().vibrations;
    tap("Tree");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_EQ(e().fakeDevice().vibrations, vibrations + 1);
    EXPECT_TRUE(g().activeSlot);
    EXPECT_EQ(g().getWorkOn, "Rusty Key");
}

TEST_F(SceneTemplateTest, HotspotLeadsOnWithAnItemSelected) {
    give("Rusty Key", "images/objects/hall/rustykey.png");
    enter("jscene1");
    select("Rusty Key");
    // The door's top: the open bar and the item's name label cover its lower part.
    tapAt(400, 340);
    advance(400);
    EXPECT_EQ(screenName(), "jscene2");
}

TEST_F(SceneTemplateTest, DoorPairOpensForGoodAndShowsTheOpenDoorAtOnce) {
    enter("doorpairstage");
    EXPECT_FALSE(shown("Door Open"));
    tap("Door Close");
    EXPECT_TRUE(shown("Door Open"));
    EXPECT_FALSE(hasRow("scene3", "Door Close"));
    EXPECT_TRUE(hasRow("scene3", "Door Open"));
    enter("doorpairstage");
    EXPECT_TRUE(shown("Door Open"));
    EXPECT_FALSE(e().stage.find("Door Close", false));
}

TEST_F(SceneTemplateTest, RoomEntryStoresTheResumePointAndItsMapNameOnce) {
    enter("doorpairstage");
    enter("jscene1");
    enter("doorpairstage");
    EXPECT_EQ(g().gotoScene, "doorpairstage");
    EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "doorpairstage");
    EXPECT_EQ(g().boxes.read("gameProcess", "played"), "yes");
    EXPECT_EQ(g().boxes.read("gameProcess", "status"), "None");
    int rows = 0;
    for (auto& r : g().store->selectMemoryMap()) rows += r.sceneName == "doorpairstage";
    EXPECT_EQ(rows, 1);
}

TEST_F(SceneTemplateTest, ClueCaptureHidesTheBackButtonAndBlocksTapsFor3000Ms) {
    enter("mysteryboxopenscene");
    tap("Map");
    EXPECT_TRUE(hasDiary("My Journey Map"));
    EXPECT_FALSE(hasItem("Map"));
    EXPECT_FALSE(hasRow("mysteryboxopenscene", "Map"));
    EXPECT_FALSE(shown("downarrow"));
    advance(1000);
    tap("Motor Boat Key");
    EXPECT_FALSE(hasItem("Motor Boat Key"));
    advance(2100);
    EXPECT_TRUE(shown("downarrow"));
    tap("Motor Boat Key");
    EXPECT_TRUE(hasItem("Motor Boat Key"));
}
