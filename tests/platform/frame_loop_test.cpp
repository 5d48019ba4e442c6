/*
 * Tests the frame loop without a window or real time: a fake screen counts the frames presented,
 * and the fixture plays the part of the clock. A test makes a change inside eventAt(), lets
 * sleepUntil() wake the loop whenever its last answer asked for it, and compares the count of
 * frames before and after. Every pass goes through pass(), which stamps the screen with the time
 * before stepping the loop. SetUp has already shown one frame, so absolute counts start from 1.
 */
#include "engine/frame_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using eng::FrameLoop;

// Counts the frames it is given; hidden on request.
class CountingScreen : public FrameLoop::Screen {
public:
    bool shown() override { return visible; }
    void present(const eng::DrawList& frame) override {
        ++presents;
        // The fixture sets clockUs before it steps the loop, so a frame carries the time of the
        // pass that presented it.
        presentedAtUs.push_back(clockUs);
        lastItems = frame.items().size();
    }
    bool visible = true;
    int presents = 0;
    std::int64_t clockUs = 0;
    std::vector<std::int64_t> presentedAtUs;
    size_t lastItems = 0;
};

// A window on a fake clock: between passes it sleeps exactly as long as the loop asks, unless an
// event comes first.
class FrameLoopTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto& display = engine().display;
        auto& root = engine().stage.root();
        backdrop = display.rect(root, 0, 0, eng::kContentWidth, eng::kContentHeight);
        group = display.group(root);
        box = display.rect(*group, 100, 100, 50, 40);
        caption = display.text(*group, "Still", {"system", 16}, 400, 200);
        picture = display.image(*group, "images/missing.png", 600, 300);
        picture->setSize(80, 60);
        // Two frames in 200 ms, played once: the first is already on show, so play() brings a
        // single visible change, the switch to the second.
        sprite =
            display.sprite(*group, {"images/drop.png", 10, 10, 2, 2}, {{"fall", {1, 2}, 200, 1}}, 50, 50);
        loop = std::make_unique<FrameLoop>(engine(), screen);
        // Presents the opening frame at time 0 and obtains the first waitMs, which sleepUntil()
        // needs before it can run.
        pass(0);
    }

    // Moves the clock to atMs and steps the loop once, keeping the wait it asks for. A wait of
    // zero or less would make a real loop spin, so such passes are counted as busy.
    void pass(std::int64_t atMs) {
        clockUs_ = atMs * 1000;
        screen.clockUs = clockUs_;
        waitMs = loop->step(clockUs_);
        ++passes;
        if (waitMs <= 0) ++busyPasses;
    }
    // Lets the fake clock run to `untilMs`, with a pass wherever the loop woke up.
    void sleepUntil(std::int64_t untilMs) {
        // Taking at least 1 ms per turn keeps the clock moving even when the loop asks for no
        // wait, so this ends. It never passes untilMs but may stop short of it: at 1000 with a
        // wait of 300, a limit of 1500 gives a pass at 1300 and none at 1600 if the wait stays
        // 300.
        while (clockUs_ + std::int64_t(std::max(waitMs, 1)) * 1000 <= untilMs * 1000)
            pass(clockUs_ / 1000 + std::max(waitMs, 1));
    }
    // An event at `atMs`: it wakes the loop, does what it does, and the loop passes.
    void eventAt(std::int64_t atMs, const std::function<void()>& what) {
        // First come the wakes due up to atMs, then the action, then the pass. The action
        // therefore runs before the loop has been given the time atMs, and its effect is judged by
        // the pass that follows at once.
        sleepUntil(atMs);
        what();
        pass(atMs);
    }

    CountingScreen screen;
    std::unique_ptr<FrameLoop> loop;
    std::shared_ptr<eng::Rect> backdrop, box;
    std::shared_ptr<eng::Group> group;
    std::shared_ptr<eng::Text> caption;
    std::shared_ptr<eng::Image> picture;
    std::shared_ptr<eng::Sprite> sprite;
    int waitMs = 0;
    int passes = 0;
    int busyPasses = 0;

private:
    std::int64_t clockUs_ = 0;
};

TEST_F(FrameLoopTest, AStillSceneIsShownOnceAndThenSleepsAsLongAsItMay) {
    EXPECT_EQ(screen.presents, 1);
    // The items are the backdrop, box, caption, picture and sprite; the group only holds others
    // and adds no item of its own.
    EXPECT_EQ(screen.lastItems, 5u);
    sleepUntil(10000);
    EXPECT_EQ(screen.presents, 1);
    EXPECT_EQ(waitMs, FrameLoop::kLongestWaitMs);
    EXPECT_LE(passes, 12) << "nothing due: it wakes only for its longest sleep";
    EXPECT_EQ(busyPasses, 0);
    // This holds only if the sleeps add up to 10000 exactly, since sleepUntil() makes no extra
    // pass at its limit.
    EXPECT_EQ(engine().now(), 10000) << "the sleeps are time the game lives through";

    int before = passes;
    engine().timers.after(300, [] {});
    // The timer was set between passes, when waitMs was already worked out, so another pass at the
    // same time is needed to get a wait that takes it into account.
    pass(10000);
    EXPECT_EQ(waitMs, 300) << "it sleeps until the timer";
    sleepUntil(20000);
    EXPECT_LE(passes - before, 12);
    EXPECT_EQ(screen.presents, 1) << "a timer that changes nothing shows nothing";
}

// The cases run in order on one tree and build on each other: the box is hidden before it is
// shown, and once it is removed the later cases use other objects. Each has its own second and is
// watched for 900 ms, enough for the 300 ms timer and the sprite's 200 ms. A new case must leave
// the tree different from how it found it, or no frame will come.
TEST_F(FrameLoopTest, EveryKindOfChangeThatShowsGivesExactlyOneNewFrame) {
    eng::Display& display = engine().display;
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a move", [&] { box->x += 3; }},
        {"a fade", [&] { box->alpha = 0.5f; }},
        {"a group's scale", [&] { group->setScale(1.5f); }},
        {"a rotation", [&] { caption->rotation = 10; }},
        {"a hidden object", [&] { box->visible = false; }},
        {"a shown object", [&] { box->visible = true; }},
        {"a new text", [&] { caption->setText("Moving"); }},
        {"a text's colour",
         [&] {
             caption->color = {10, 20, 30};
         }},
        {"an image's size", [&] { picture->setSize(40, 30); }},
        {"a fill colour",
         [&] {
             box->fill = {1, 2, 3};
         }},
        {"a child added", [&] { display.rect(*group, 10, 10, 5, 5); }},
        {"a child removed", [&] { box->removeSelf(); }},
        {"a change of order", [&] { caption->toFront(); }},
        {"a tween shorter than a refresh",
         [&] {
             // A refresh at 60 Hz takes about 16.7 ms, so a tween of 8 ms can start and end
             // between two frames, and just one frame may come of it.
             engine().tweens.to(caption, {{eng::Prop::X, 420}}, {.time = 8});
         }},
        {"a sprite's next frame", [&] { sprite->play(); }},
        {"a timer's change", [&] { engine().timers.after(300, [&] { caption->y += 1; }); }},
    };
    std::int64_t at = 1000;
    for (auto& c : cases) {
        int before = screen.presents;
        eventAt(at, c.change);
        sleepUntil(at + 900);
        EXPECT_EQ(screen.presents, before + 1) << c.what;
        at += 1000;
    }
    int before = screen.presents;
    // All of this happens before the next pass. The new box is gone again and the caption's x goes
    // from 420 to 421 and back, exact in float, so the tree ends equal to the one last presented.
    eventAt(at, [&] {
        box = display.rect(*group, 0, 0, 5, 5);
        box->removeSelf();
        caption->x += 1;
        caption->x -= 1;
    });
    sleepUntil(at + 900);
    EXPECT_EQ(screen.presents, before) << "what ends where it began shows nothing new";
}

// The two texts share style and position and differ in their words alone, so a comparison that
// left the words out would call the lists equal. Groups one and three hold separate copies of the
// same text, which shows that equality goes by content and not by object.
TEST_F(FrameLoopTest, ATextWithOtherWordsOnTheSameRevisionIsStillAChange) {
    eng::TextStyle style{"system", 16};
    eng::Text first("Left", style, nullptr), second("Right", style, nullptr);
    eng::Group one, two;
    one.insertObject(std::make_shared<eng::Text>(first));
    two.insertObject(std::make_shared<eng::Text>(second));
    EXPECT_NE(eng::DrawList::of(one), eng::DrawList::of(two));
    eng::Group three;
    three.insertObject(std::make_shared<eng::Text>(first));
    EXPECT_EQ(eng::DrawList::of(one), eng::DrawList::of(three)) << "equal objects draw equal pixels";
}

TEST_F(FrameLoopTest, NothingIsDrawnWhileHiddenAndShowingAgainDrawsOnce) {
    screen.visible = false;
    eventAt(1000, [&] { box->x = 300; });
    engine().tweens.to(caption, {{eng::Prop::Alpha, 0.2f}}, {.time = 500});
    sleepUntil(3000);
    EXPECT_EQ(screen.presents, 1);
    EXPECT_FLOAT_EQ(caption->alpha, 0.2f) << "the game goes on while nothing is drawn";
    screen.visible = true;
    // By now the box has moved and the caption has faded, yet a single frame brings the screen up
    // to date with both.
    eventAt(3500, [] {});
    sleepUntil(5000);
    EXPECT_EQ(screen.presents, 2);
}

TEST_F(FrameLoopTest, FramesComeNoFasterThanTheRefreshWhateverChanges) {
    for (double hz : {60.0, 30.0, 144.0}) {
        loop->setRefreshRate(hz);
        std::int64_t start = engine().now() + 1000;
        int before = screen.presents;
        eng::TimerId ticker = 0;
        // Moving the box every millisecond means a change is waiting at every refresh, so the
        // refresh rate alone limits the frames.
        eventAt(start, [&] { ticker = engine().timers.every(1, 0, [&] { box->x += 0.25f; }); });
        sleepUntil(start + 1000);
        eventAt(start + 1000, [&] { engine().timers.cancel(ticker); });
        // At 60 Hz one second must give 58 to 61 frames; the slack covers where the second's ends
        // fall between refreshes.
        int shown = screen.presents - before;
        EXPECT_LE(shown, int(hz) + 1) << hz;
        EXPECT_GE(shown, int(hz) - 2) << hz;
        // Starts at the second frame of this rate, so the gap back to the previous rate's last
        // frame is left out. The fake clock moves in whole milliseconds, hence 1000 us of slack:
        // at 60 Hz a gap may be as short as 15666 us.
        for (size_t i = size_t(before) + 1; i < screen.presentedAtUs.size(); ++i) {
            EXPECT_GE(screen.presentedAtUs[i] - screen.presentedAtUs[i - 1], std::int64_t(1e6 / hz) - 1000)
                << hz;
        }
    }
    EXPECT_EQ(busyPasses, 0);
}

TEST_F(FrameLoopTest, ATweenIsShownAtTheRefreshRateAndNotAfter) {
    loop->setRefreshRate(0);  // unknown: 60
    eventAt(1000, [&] { engine().tweens.to(box, {{eng::Prop::X, 500}}, {.time = 1000}); });
    sleepUntil(2100);
    // Takes off the frame from SetUp. One second of tween at 60 Hz leaves about 60.
    int during = screen.presents - 1;
    EXPECT_GE(during, 58);
    EXPECT_LE(during, 61);
    EXPECT_FLOAT_EQ(box->x, 500);
    sleepUntil(5000);
    EXPECT_EQ(screen.presents - 1, during) << "its end was shown, and nothing after it";
}

TEST_F(FrameLoopTest, LogicalFramesKeepTheirRateAndAStillOneDrawsNothing) {
    long before = 0;
    eventAt(1000, [&] {
        before = engine().frames.framesRun();
        engine().frames.add("still", [] {});
    });
    sleepUntil(4000);
    // The two ends of the three seconds may fall anywhere between logical frames, so the count may
    // be off by up to 2.
    EXPECT_NEAR(engine().frames.framesRun() - before, 3 * eng::FrameEvents::kFramesPerSecond, 2);
    EXPECT_EQ(screen.presents, 1);
    int presents = screen.presents;
    eventAt(4000, [&] { engine().frames.add("scroll", [&] { box->y += 1; }); });
    sleepUntil(7000);
    EXPECT_NEAR(screen.presents - presents, 3 * eng::FrameEvents::kFramesPerSecond, 2)
        << "a frame handler's change is shown once per logical frame";
}

TEST_F(FrameLoopTest, InvalidatingDrawsTheSameTreeOnceMore) {
    loop->invalidate();
    eventAt(1000, [] {});
    sleepUntil(3000);
    EXPECT_EQ(screen.presents, 2);
}

TEST_F(FrameLoopTest, AStallIsSkippedButAChosenSleepIsLivedThrough) {
    sleepUntil(5000);
    EXPECT_EQ(engine().now(), 5000);
    engine().timers.after(100, [] {});
    pass(5000);
    ASSERT_EQ(waitMs, 100);
    // This pass comes 4100 ms after the last. The 100 ms the loop had asked for count in full, but
    // of the 4000 ms beyond them only kLongestStepMs reach the game.
    pass(5000 + 100 + 4000);  // the window hung for four seconds
    EXPECT_EQ(engine().now(), 5000 + 100 + FrameLoop::kLongestStepMs);
}

}  // namespace
}  // namespace platform_test
