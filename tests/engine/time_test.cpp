/*
 * Drives timers, tweens, frame callbacks and a sprite sequence on a clock that a test moves by
 * calling advance with a number of milliseconds. Callbacks change counters or flags captured by
 * reference, and the checks between two calls to advance read them. The work is therefore set up
 * first, and the clock then stepped to a moment whose outcome can be computed. The easing test
 * alone needs no clock and calls the curve function directly.
 */
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

using eng::Ease;
using eng::Prop;

class TimeTest : public EngineTest {};

TEST_F(TimeTest, TimersFireInDueOrderAndCanBeCancelled) {
    std::vector<std::string> fired;
    e().timers.after(300, [&] { fired.push_back("300"); });
    e().timers.after(100, [&] { fired.push_back("100"); });
    auto cancelled = e().timers.after(200, [&] { fired.push_back("200"); });
    int ticks = 0;
    auto endless = e().timers.every(50, 0, [&] { ++ticks; });
    int thrice = 0;
    e().timers.every(10, 3, [&] { ++thrice; });
    e().timers.cancel(cancelled);
    // One millisecond short of the first due time, so a timer that fires early would show.
    e().advance(99);
    EXPECT_TRUE(fired.empty());
    e().advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"100", "300"}));
    EXPECT_EQ(thrice, 3);
    // The clock stands at 1099, and 50, 100 and so on up to 1050 make 21 ticks. The count of 0
    // sets no limit.
    EXPECT_EQ(ticks, 21);
    e().timers.cancel(endless);
    e().advance(1000);
    EXPECT_EQ(ticks, 21);
}

TEST_F(TimeTest, TimerSetInsideATimerCountsFromItsOwnMoment) {
    std::int64_t at = -1;
    // The inner timer is set while a single advance runs. It must count from 100, when the outer
    // one fired, not from the 1000 at which the call ends.
    e().timers.after(100, [&] { e().timers.after(100, [&] { at = e().now(); }); });
    e().advance(1000);
    EXPECT_EQ(at, 200);
}

TEST_F(TimeTest, TweenReachesTargetCompletesOnceAndFollowsItsCurve) {
    auto r = box(e().stage.root(), 0, 0, 10, 10, "r");
    r->alpha = 0;
    int completed = 0;
    e().tweens.to(r, {{Prop::Alpha, 1}, {Prop::X, 105}},
                  {.time = 400, .ease = Ease::Linear, .onComplete = [&] { ++completed; }});
    e().advance(200);
    EXPECT_NEAR(r->alpha, 0.5f, 0.02f);
    // Halfway from 5 to 105: a box made at 0 with width 10 starts with x at its centre, 5.
    EXPECT_NEAR(r->x, 55.0f, 1.0f);
    e().advance(300);
    EXPECT_FLOAT_EQ(r->alpha, 1.0f);
    EXPECT_FLOAT_EQ(r->x, 105.0f);
    EXPECT_EQ(completed, 1);
    e().advance(500);
    EXPECT_EQ(completed, 1);
}

TEST_F(TimeTest, IterationsRestartFromTheStartingValue) {
    auto r = box(e().stage.root(), 0, 0, 10, 10, "r");
    r->alpha = 0.3f;
    bool done = false;
    e().tweens.to(r, {{Prop::Alpha, 1}}, {.time = 400, .iterations = 5, .onComplete = [&] { done = true; }});
    e().advance(600);  // halfway through the second iteration
    // 0.3 plus half of the remaining 0.7. Going on from the value reached would leave alpha at 1
    // here.
    EXPECT_NEAR(r->alpha, 0.65f, 0.03f);
    e().advance(1300);
    // Five rounds of 400 end at 2000, and the clock is at 1900.
    EXPECT_FALSE(done);
    e().advance(100);
    EXPECT_TRUE(done);
}

TEST_F(TimeTest, NewTweenOfAPropertyReplacesTheOlderOneWithoutItsCompletion) {
    auto r = box(e().stage.root(), 0, 0, 10, 10, "r");
    int oldDone = 0, newDone = 0;
    e().tweens.to(r, {{Prop::Y, 80}}, {.time = 500, .onComplete = [&] { ++oldDone; }});
    e().advance(250);
    e().tweens.to(r, {{Prop::Y, 0}}, {.time = 500, .onComplete = [&] { ++newDone; }});
    // Runs to 850, past the 500 at which the replaced tween would have completed.
    e().advance(600);
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 1);
    EXPECT_FLOAT_EQ(r->y, 0.0f);
}

TEST_F(TimeTest, CancelledTweenStopsWhereItIs) {
    auto r = box(e().stage.root(), 0, 0, 10, 10, "r");
    bool done = false;
    auto id = e().tweens.to(r, {{Prop::X, 100}}, {.time = 100, .onComplete = [&] { done = true; }});
    e().advance(50);
    e().tweens.cancel(id);
    float x = r->x;
    e().advance(100);
    EXPECT_FLOAT_EQ(r->x, x);
    EXPECT_FALSE(done);
}

TEST_F(TimeTest, TweenOnARemovedObjectChangesNothingButStillCompletes) {
    bool done = false;
    std::weak_ptr<eng::Rect> weak;
    {
        auto r = box(e().stage.root(), 0, 0, 10, 10, "r");
        weak = r;
        e().tweens.to(r, {{Prop::X, 100}}, {.time = 100, .onComplete = [&] { done = true; }});
        r->removeSelf();
    }
    // The block has dropped the test's pointer and removeSelf the stage's, so the waiting tween
    // does not keep its object alive.
    EXPECT_TRUE(weak.expired());
    e().advance(200);
    EXPECT_TRUE(done);
}

TEST_F(TimeTest, EasingCurvesStartAtZeroEndAtOneAndKeepTheirCharacter) {
    for (auto curve : {Ease::Linear, Ease::OutExpo, Ease::InExpo, Ease::InOutExpo, Ease::InCirc,
                       Ease::OutCirc, Ease::InOutQuad}) {
        EXPECT_EQ(eng::ease(curve, 0), 0.0f);
        EXPECT_EQ(eng::ease(curve, 1), 1.0f);
    }
    EXPECT_GT(eng::ease(Ease::OutExpo, 0.2f), 0.7f);
    EXPECT_LT(eng::ease(Ease::InExpo, 0.8f), 0.3f);
    EXPECT_NEAR(eng::ease(Ease::InOutQuad, 0.5f), 0.5f, 1e-5);
    EXPECT_LT(eng::ease(Ease::InCirc, 0.5f), 0.5f);
    EXPECT_GT(eng::ease(Ease::OutCirc, 0.5f), 0.5f);
}

TEST_F(TimeTest, FramesRunThirtyTimesASecondWhateverTheStep) {
    int frames = 0;
    e().frames.add("count", [&] { ++frames; });
    e().advance(1000);
    EXPECT_EQ(frames, 30);
    // A frame lasts 33.3 ms, so steps of 10 reach one only if leftover time carries into the next
    // call.
    for (int i = 0; i < 100; ++i) e().advance(10);
    EXPECT_EQ(frames, 60);
    e().frames.remove("count");
    e().advance(1000);
    EXPECT_EQ(frames, 60);
}

TEST_F(TimeTest, SpriteSequencePlaysOnceThenReportsItsEnd) {
    eng::ImageSheet sheet{"images/sprite/book.png", 200, 100, 10, 10};
    std::vector<int> frames;
    for (int i = 1; i <= 10; ++i) frames.push_back(i);
    auto sprite = e().display.sprite(e().stage.root(), sheet, {{"book", frames, 2000, 1}}, 468, 338);
    bool ended = false;
    sprite->onSequenceEnd = [&] { ended = true; };
    sprite->play();
    e().advance(1000);
    EXPECT_TRUE(sprite->isPlaying());
    // Ten frames in 2000 ms last 200 ms each; after 1000 five have passed and the sixth shows.
    EXPECT_EQ(sprite->frame(), 6);
    e().advance(1001);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_TRUE(ended);
    EXPECT_EQ(sprite->frame(), 10);
}
