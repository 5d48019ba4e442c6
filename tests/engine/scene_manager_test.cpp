#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace {

struct Visits {
    int built = 0;
    int left = 0;
};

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
    const Case cases[] = {{eng::Effect::CrossFade, 300},  {eng::Effect::FromBottom, 2000},
                          {eng::Effect::FromTop, 2000},   {eng::Effect::FromLeft, 2000},
                          {eng::Effect::FromRight, 2000}, {eng::Effect::None, 50}};
    ASSERT_TRUE(e().scenes.show("a", eng::Effect::None));
    e().advance(100);
    int expectedLeft = 0;
    for (const auto& c : cases) {
        std::string next = e().scenes.currentName() == "a" ? "b" : "a";
        std::string old = e().scenes.currentName();
        auto oldScreen = e().scenes.current();
        ASSERT_TRUE(e().scenes.show(next, c.effect));
        EXPECT_EQ(e().scenes.currentName(), next);
        e().advance(c.ms - 10);
        EXPECT_TRUE(e().scenes.changing()) << c.ms;
        EXPECT_TRUE(oldScreen->visiting());
        e().advance(20);
        EXPECT_FALSE(e().scenes.changing()) << c.ms;
        EXPECT_FALSE(oldScreen->visiting());
        EXPECT_TRUE(oldScreen->view().removed());
        ++expectedLeft;
        EXPECT_EQ(visits["a"].left + visits["b"].left, expectedLeft);
        auto view = e().scenes.current()->viewHandle();
        EXPECT_FLOAT_EQ(view->x, 0);
        EXPECT_FLOAT_EQ(view->y, 0);
        EXPECT_FLOAT_EQ(view->alpha, 1);
    }
}

TEST_F(SceneManagerTest, ChangeDuringAChangeIsRefusedAndUnknownNamesToo) {
    ASSERT_TRUE(e().scenes.show("a", eng::Effect::CrossFade));
    EXPECT_FALSE(e().scenes.show("b", eng::Effect::CrossFade));
    EXPECT_EQ(visits["b"].built, 0);
    e().advance(400);
    EXPECT_FALSE(e().scenes.show("nowhere", eng::Effect::CrossFade));
    EXPECT_EQ(e().scenes.currentName(), "a");
    EXPECT_TRUE(e().scenes.show("b", eng::Effect::CrossFade));
}

TEST_F(SceneManagerTest, AScreenMayChangeToItselfWithAFreshVisit) {
    ASSERT_TRUE(e().scenes.show("a", eng::Effect::None));
    e().advance(100);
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
    EXPECT_FALSE(e().scenes.show("broken", eng::Effect::CrossFade));
    EXPECT_FALSE(e().scenes.changing());
    EXPECT_TRUE(e().log.contains("Handling the unhandled error no scene"));
}
