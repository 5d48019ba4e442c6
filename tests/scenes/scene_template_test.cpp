/*
 * Tests how a stage built on SceneTemplate behaves on entry, on a tap and on leaving. Two small
 * stages defined here are mostly configuration over the hall's rows and are registered beside the
 * game's own scenes, which the other tests use. Several tests change the store or the boxes, enter
 * again and look at what the new entry shows. Timing matters: enter() waits until the fade and the
 * tap guard have run out, so tests about those start the change of screen themselves.
 */
#include "scenes/scene_template.h"

#include "core/box_catalogue.h"
#include "tests/scenes/scene_harness.h"

namespace {

// The hall's stage as a plain test stage: its closed door and open door form a door pair.
class DoorPairStage final : public game::SceneTemplate {
public:
    // In the door pair the open door comes first and the closed one, which the player taps,
    // second. The module name is also what the resume point and the memory map row hold after
    // entry.
    explicit DoorPairStage(game::Game& g)
        : SceneTemplate(g, {.module = "doorpairstage",
                            .kind = game::SceneKind::Room,
                            .stageKey = "scene3",
                            .background = "images/story/journey1/hall/hall.jpg",
                            .parent = "jscene1",
                            .place = "langHallScene",
                            .tokens = {{"dinningroom", "jscene1"}},
                            .doorPairs = {{"Door Open", "Door Close"}}}) {}
};

// picture() recognises an image by its path, so each layer has a file of its own.
constexpr const char* kBeneath = "images/objects/hall/halltable.png";
constexpr const char* kOver = "images/objects/kitchen/kitchenknife.png";
constexpr const char* kAbove = "images/objects/hall/hallcabin.png";

// The hall's rows with one status picture at each layer: under the rows, over them until the
// knife is taken, and a way out over everything.
class PictureStage final : public game::SceneTemplate {
public:
    // kBeneath names no layer and waits for its status word. kOver has no status key and goes by
    // the box entry kitchenknife/knife alone. kAbove waits for PlankOpen and, through leadsTo,
    // also takes a tap.
    explicit PictureStage(game::Game& g)
        : SceneTemplate(g, {.module = "picturestage",
                            .kind = game::SceneKind::Room,
                            .stageKey = "scene3",
                            .parent = "jscene1",
                            .pictures = {{"tableboxscene", game::Progress::Completed, kBeneath, 400, 266},
                                         {.image = kOver,
                                          .x = 250,
                                          .y = 294,
                                          .layer = game::PictureLayer::OverRows,
                                          .untilTakenBox = "kitchenknife",
                                          .untilTakenKey = "knife"},
                                         {.statusKey = "wallboxscene",
                                          .word = game::Progress::PlankOpen,
                                          .image = kAbove,
                                          .x = 428,
                                          .y = 238,
                                          .layer = game::PictureLayer::Above,
                                          .leadsTo = "jscene1"}}}) {}
    // Marks the very box and key that kOver's untilTaken fields name, so that picture is missing
    // at the next entry.
    void takeKnife() { markTaken("kitchenknife", "knife"); }
};

}  // namespace

class SceneTemplateTest : public SceneHarness {
protected:
    // The harness constructor has already made the engine and the game, so two more screens can be
    // added. The lambdas call g() when a screen is made, not here, and build() runs once the stage
    // is fully constructed.
    void SetUp() override {
        e().scenes.registerScreen("doorpairstage", [this] {
            auto s = std::make_shared<DoorPairStage>(g());
            s->build();
            return s;
        });
        e().scenes.registerScreen("picturestage", [this] {
            auto s = std::make_shared<PictureStage>(g());
            s->build();
            return s;
        });
    }
    // Where an object (or the group holding it) stands among the scene's own children, bottom
    // first; -1 when it is not in the scene.
    int depthOf(const eng::DisplayObject* object) {
        // Climbs to the ancestor directly under the view, so an object inside a group counts at
        // the group's place. An object outside this scene climbs to null, which matches no child.
        const auto& view = e().scenes.current()->view();
        while (object && object->parent() != &view) object = object->parent();
        const auto& children = view.children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == object) return int(i);
        return -1;
    }
};

TEST_F(SceneTemplateTest, StatusPicturesShowForTheirWordAtTheirLayerAndTheWayOutLeads) {
    enter("picturestage");
    EXPECT_FALSE(picture(kBeneath));
    EXPECT_TRUE(picture(kOver));
    EXPECT_FALSE(picture(kAbove));

    g().store->createStatus("tableboxscene", "completed");
    g().store->createStatus("wallboxscene", "completedR");  // not the word its picture waits for
    // The cast is valid only while picturestage is the current screen.
    static_cast<PictureStage&>(*e().scenes.current()).takeKnife();
    enter("picturestage");
    EXPECT_TRUE(picture(kBeneath));
    EXPECT_FALSE(picture(kOver));
    EXPECT_FALSE(picture(kAbove));

    g().store->createStatus("wallboxscene", "PlankOpen");
    // Puts the knife back, so that all three pictures are up together and their order can be
    // compared: kBeneath, the rows, kOver, the back button, kAbove.
    game::writeBox(g().boxes, "kitchenknife", {{"knife", "No"}});
    enter("picturestage");
    auto firstRow = e().stage.find("Door Close", false);
    auto backButton = e().stage.find("downarrow", false);
    ASSERT_TRUE(firstRow && backButton && picture(kBeneath) && picture(kOver) && picture(kAbove));
    EXPECT_LT(depthOf(picture(kBeneath).get()), depthOf(firstRow.get()));
    EXPECT_LT(depthOf(firstRow.get()), depthOf(picture(kOver).get()));
    EXPECT_LT(depthOf(picture(kOver).get()), depthOf(backButton.get()));
    EXPECT_LT(depthOf(backButton.get()), depthOf(picture(kAbove).get()));
    tapAt(428, 238);
    advance(400);
    EXPECT_EQ(screenName(), "jscene1");
}

TEST_F(SceneTemplateTest, GuardSwallowsTapsForTheFirst400MsWhileTheBackButtonStaysLive) {
    // The same lead-in as enter(), but followed by 100 ms instead of 2000, so the 400 ms guard is
    // still up.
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
    // Row and inventory change with the tap itself; the object gets 600 ms to fade before it is
    // checked as gone.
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
    // No advance() follows this tap, so the open door must appear within the tap itself.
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
    // Going through jscene1 makes the second entry a real change of screen, and the map must still
    // hold one row for the stage.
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
    // At 1000 ms the key cannot be taken yet; 2100 more make 3100, just past the 3000 ms block.
    advance(1000);
    tap("Motor Boat Key");
    EXPECT_FALSE(hasItem("Motor Boat Key"));
    advance(2100);
    EXPECT_TRUE(shown("downarrow"));
    tap("Motor Boat Key");
    EXPECT_TRUE(hasItem("Motor Boat Key"));
}

// A player who taps back, or home, while the room still fades in leaves as at any other time, and
// hears a step only for a change that happens.
TEST_F(SceneTemplateTest, BackAndHomeTappedWhileTheSceneFadesInAreCarriedOut) {
    struct Case {
        const char* what;
        std::vector<const char*> taps;  // one every 100 ms, the first 100 ms after the change
        const char* endsIn;
        int footsteps, walks;
    };
    // One back from clockscene ends in hallscene with a footstep. A second, 200 ms after the
    // change began, goes on to jscene1 with a walk. Home makes neither sound.
    const Case cases[] = {
        {"back from a close-up into its room", {"downarrow"}, "hallscene", 1, 0},
        {"back twice to leave two rooms", {"downarrow", "downarrow"}, "jscene1", 1, 1},
        {"home (last: it ends the HUD)", {"home"}, "main_menu", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("hallscene");
        // Drops the sounds of the previous case and of the entry above, which would otherwise be
        // counted too.
        e().audio.clearEvents();
        // enter() would wait until the fade is over, so the change is started directly.
        ASSERT_TRUE(g().changeScreen("clockscene"));
        for (const char* name : c.taps) {
            advance(100);
            // Without this check a shorter fade would let the case pass without a tap during the
            // change.
            ASSERT_TRUE(e().scenes.changing()) << name << " must come during the fade";
            tap(name);
        }
        advance(1000);
        EXPECT_EQ(screenName(), c.endsIn);
        EXPECT_EQ(plays("music/footstep.mp3"), c.footsteps);
        EXPECT_EQ(plays("music/walk.mp3"), c.walks);
    }
}
