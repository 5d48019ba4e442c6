/*
 * Checks changes from one screen to another: how long they last, what state they leave, and what
 * happens when one is interrupted, refused or fails. The fixture registers two screens whose
 * builds and leaves are counted in visits, and tests move time forward with advance. After a
 * successful show the new screen is current at once, while the old one goes on visiting until the
 * effect ends or is cut short.
 */
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace {

struct Visits {
    int built = 0;
    int left = 0;
};

// Holds a reference into the fixture's map of visits. That works because std::map leaves its
// elements in place when others are added, as the "eager" entry is later.
class CountingScreen : public eng::Screen {
public:
    explicit CountingScreen(Visits& v) : visits_(v) { ++visits_.built; }
    void onLeave() override { ++visits_.left; }

private:
    Visits& visits_;
};

}  // namespace

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b"}) {
            // The lambda copies name, a pointer to a string literal, so it stays good after the
            // loop. The first use of visits[name] creates the entry with both counts at zero.
            e().scenes.registerScreen(
                name, [this, name] { return std::make_shared<CountingScreen>(visits[name]); });
        }
    }
    std::map<std::string, Visits> visits;
};

TEST_F(SceneManagerTest, EachEffectHoldsTheChangeForItsLengthThenRemovesTheOldScreen) {
    struct Case {
        eng::Effect effect;
        int ms;
    };
    // Even a change without an effect takes time, 50 ms, during which the old screen is still
    // there.
    const Case cases[] = {{eng::Effect::CrossFade, 300},  {eng::Effect::FromBottom, 2000},
                          {eng::Effect::FromTop, 2000},   {eng::Effect::FromLeft, 2000},
                          {eng::Effect::FromRight, 2000}, {eng::Effect::None, 50}};
    ASSERT_TRUE(e().scenes.show("a", eng::Effect::None));
    // Outlasts those 50 ms, so the first timed change starts from a settled screen.
    e().advance(100);
    int expectedLeft = 0;
    for (const auto& c : cases) {
        std::string next = e().scenes.currentName() == "a" ? "b" : "a";
        std::string old = e().scenes.currentName();
        // Keeps the old screen alive past its removal, so that it can still be asked below.
        auto oldScreen = e().scenes.current();
        ASSERT_TRUE(e().scenes.show(next, c.effect));
        EXPECT_EQ(e().scenes.currentName(), next);
        // The two steps close in on the end of the effect: for a cross fade it is still running at
        // 290 ms and over at 310 ms.
        e().advance(c.ms - 10);
        EXPECT_TRUE(e().scenes.changing()) << c.ms;
        EXPECT_TRUE(oldScreen->visiting());
        e().advance(20);
        EXPECT_FALSE(e().scenes.changing()) << c.ms;
        EXPECT_FALSE(oldScreen->visiting());
        EXPECT_TRUE(oldScreen->view().removed());
        ++expectedLeft;
        EXPECT_EQ(visits["a"].left + visits["b"].left, expectedLeft);
        // Whatever the effect moved or faded, the new screen must come to rest at 0, 0 and fully
        // opaque.
        auto view = e().scenes.current()->viewHandle();
        EXPECT_FLOAT_EQ(view->x, 0);
        EXPECT_FLOAT_EQ(view->y, 0);
        EXPECT_FLOAT_EQ(view->alpha, 1);
    }
}

// A change asked halfway through another is not lost: the running effect stops where it would
// end, the visit before it goes, and the new change runs its own course.
TEST_F(SceneManagerTest, AChangeDuringAChangeCutsTheRunningOneShort) {
    const eng::Effect effects[] = {eng::Effect::CrossFade, eng::Effect::FromBottom, eng::Effect::FromLeft,
                                   eng::Effect::None};
    for (eng::Effect effect : effects) {
        SCOPED_TRACE(int(effect));
        ASSERT_TRUE(e().scenes.show("a", eng::Effect::None));
        e().advance(100);
        auto first = e().scenes.current();
        ASSERT_TRUE(e().scenes.show("b", effect));
        auto second = e().scenes.current();
        // 25 ms lies within even the shortest change of 50 ms, so each effect is caught while
        // still running.
        e().advance(25);
        ASSERT_TRUE(e().scenes.changing());
        // visits adds up over all rounds of the loop, so the leave is checked as a difference.
        int leftBefore = visits["a"].left;
        ASSERT_TRUE(e().scenes.show("a", eng::Effect::CrossFade));
        // No time has passed since show, so the interrupted change must have been finished off
        // inside that call.
        EXPECT_FALSE(first->visiting());
        EXPECT_TRUE(first->view().removed());
        EXPECT_EQ(visits["a"].left, leftBefore + 1);
        auto& landed = second->view();
        EXPECT_TRUE(landed.visible);
        EXPECT_FLOAT_EQ(landed.x, 0);
        EXPECT_FLOAT_EQ(landed.y, 0);
        EXPECT_FLOAT_EQ(landed.alpha, 1) << "the landed screen fades out from full";
        EXPECT_TRUE(second->visiting());
        // Long enough for the 300 ms cross fade but far short of the 2000 ms of a sliding effect,
        // so nothing of the interrupted change may still be running.
        e().advance(310);
        EXPECT_FALSE(e().scenes.changing());
        EXPECT_FALSE(second->visiting());
        EXPECT_EQ(e().scenes.currentName(), "a");
        EXPECT_FLOAT_EQ(e().scenes.current()->view().alpha, 1);
    }
}

TEST_F(SceneManagerTest, UnknownNamesAndChangesAskedWhileAScreenIsBuiltAreRefused) {
    // Starts as true, so that false below proves both that the builder ran and that the show
    // inside it was refused.
    bool innerTaken = true;
    e().scenes.registerScreen("eager", [this, &innerTaken] {
        innerTaken = e().scenes.show("a", eng::Effect::None);
        return std::make_shared<CountingScreen>(visits["eager"]);
    });
    // No advance follows, so this change is still running when the next two are asked for.
    ASSERT_TRUE(e().scenes.show("a", eng::Effect::CrossFade));
    EXPECT_FALSE(e().scenes.show("nowhere", eng::Effect::CrossFade));
    EXPECT_TRUE(e().scenes.changing()) << "a refused name leaves the running change alone";
    EXPECT_TRUE(e().scenes.show("eager", eng::Effect::CrossFade));
    EXPECT_FALSE(innerTaken);
    EXPECT_EQ(e().scenes.currentName(), "eager");
    // The refused inner show must not have built a second "a" either.
    EXPECT_EQ(visits["a"].built, 1);
}

TEST_F(SceneManagerTest, AScreenMayChangeToItselfWithAFreshVisit) {
    ASSERT_TRUE(e().scenes.show("a", eng::Effect::None));
    e().advance(100);
    // Holding the first visit also keeps its address in use, so comparing the pointers below is a
    // sure sign of a new object.
    auto first = e().scenes.current();
    ASSERT_TRUE(e().scenes.show("a", eng::Effect::None));
    e().advance(100);
    EXPECT_NE(first, e().scenes.current());
    EXPECT_EQ(visits["a"].built, 2);
    EXPECT_EQ(visits["a"].left, 1);
    EXPECT_FALSE(first->visiting());
}

TEST_F(SceneManagerTest, BuilderThatThrowsIsReportedAndChangesNothing) {
    e().scenes.registerScreen("broken",
                              []() -> std::shared_ptr<eng::Screen> { throw std::runtime_error("no scene"); });
    // The exception does not reach the caller of show: it is logged, the answer is false and no
    // change begins.
    EXPECT_FALSE(e().scenes.show("broken", eng::Effect::CrossFade));
    EXPECT_FALSE(e().scenes.changing());
    EXPECT_TRUE(e().log.contains("Handling the unhandled error no scene"));
}
