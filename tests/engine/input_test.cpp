/*
 * Checks which objects get a tap or touch, and in what order: the topmost object first, then what
 * lies below it, then the global listeners. Tests put overlapping boxes and buttons on the stage
 * root, where later ones lie above earlier ones, and count the handler calls. A tap handler that
 * returns true takes the tap, one that returns false lets it go on. The stage's tap sends a tap
 * alone, touch sends a single phase, and finger sends both a press with release and a tap.
 */
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

using eng::TapEvent;

class InputTest : public EngineTest {};

TEST_F(InputTest, HandledTapStopsAndUnhandledFallsThroughToObjectBelowThenGlobals) {
    std::vector<std::string> order;
    auto& root = e().stage.root();
    auto below = box(root, 0, 0, 100, 100, "below");
    auto above = box(root, 0, 0, 100, 100, "above");
    below->addTap("t", [&](const TapEvent&) {
        order.push_back("below");
        return true;
    });
    above->addTap("t", [&](const TapEvent&) {
        order.push_back("above");
        return false;
    });
    e().stage.addGlobalTap("g", [&](const TapEvent&) {
        order.push_back("global");
        return true;
    });

    e().stage.tap(50, 50);
    // "above" returns false, so the tap goes on to "below", which takes it before the global
    // listener is asked.
    EXPECT_EQ(order, (std::vector<std::string>{"above", "below"}));

    order.clear();
    // With its listener gone, "below" no longer stops the tap, which now reaches the global one.
    below->removeTap("t");
    e().stage.tap(50, 50);
    EXPECT_EQ(order, (std::vector<std::string>{"above", "global"}));

    order.clear();
    e().stage.tap(500, 300);  // nobody there
    EXPECT_EQ(order, (std::vector<std::string>{"global"}));
}

TEST_F(InputTest, HiddenOrFadedObjectsTakeNothingButAlmostTransparentOnesDo) {
    auto& root = e().stage.root();
    int taps = 0;
    auto group = e().display.group(root);
    auto inner = box(*group, 0, 0, 50, 50, "inner");
    inner->addTap("t", [&](const TapEvent&) {
        ++taps;
        return true;
    });

    // Only the group changes in this test. The box inside stays visible and opaque itself, so the
    // hit test has to take the parents into account.
    group->visible = false;
    e().stage.tap(10, 10);
    EXPECT_EQ(taps, 0);

    group->visible = true;
    group->alpha = 0;
    e().stage.tap(10, 10);
    EXPECT_EQ(taps, 0);

    // The bound is zero itself, not some small value: an object at 0.01 can hardly be seen and
    // still takes taps.
    group->alpha = 0.01f;
    e().stage.tap(10, 10);
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, HitTestFollowsScaleAndRotation) {
    auto& root = e().stage.root();
    auto r = box(root, 90, 90, 20, 20, "r");  // centred at (100, 100)
    int taps = 0;
    r->addTap("t", [&](const TapEvent&) {
        ++taps;
        return true;
    });
    e().stage.tap(125, 100);
    EXPECT_EQ(taps, 0);
    // Unscaled, the box spans x from 90 to 110 and misses 125. Three times as wide it spans 70 to
    // 130 and is hit. The quarter turn then puts the long side on y, so (125, 100) misses and
    // (100, 125) hits.
    r->xScale = 3;
    e().stage.tap(125, 100);
    EXPECT_EQ(taps, 1);
    r->rotation = 90;  // now tall instead of wide
    e().stage.tap(125, 100);
    EXPECT_EQ(taps, 1);
    e().stage.tap(100, 125);
    EXPECT_EQ(taps, 2);
}

TEST_F(InputTest, SameKeyAddedTwiceIsOneListenerAndNewListenersWaitForTheNextTap) {
    auto& root = e().stage.root();
    auto r = box(root, 0, 0, 50, 50, "r");
    int first = 0, late = 0;
    auto handler = [&](const TapEvent&) {
        ++first;
        // Adds a listener to the very box whose listeners are being called. It must not run within
        // the same tap, so late is still 0 after the first one.
        r->addTap("late", [&](const TapEvent&) {
            ++late;
            return true;
        });
        return false;
    };
    r->addTap("h", handler);
    // The same key replaces the earlier entry, so one tap calls the handler once and first ends up
    // at 1, not 2.
    r->addTap("h", handler);
    e().stage.tap(10, 10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    e().stage.tap(10, 10);
    EXPECT_EQ(late, 1);
}

TEST_F(InputTest, ButtonAnswersTouchesWhileATapSwallowerAboveItDoesNot) {
    auto& root = e().stage.root();
    int released = 0, swallowed = 0;
    auto button = e().display.button(
        root, {.normal = "images/buttons/btnstart.png", .onRelease = [&] { ++released; }}, 100, 100);
    EXPECT_EQ(button->name, "btnstart");
    // Lies over the button but listens for taps only. The touch therefore passes through to the
    // button, while the tap from the same finger stops at the guard.
    auto guard = box(root, 0, 0, 400, 400, "guard");
    guard->addTap("swallow", [&](const TapEvent&) {
        ++swallowed;
        return true;
    });

    e().stage.finger(100, 100);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(swallowed, 1);
}

TEST_F(InputTest, ButtonFiresOnlyOnReleaseInsideAndShowsPressedWhileDown) {
    auto& root = e().stage.root();
    int released = 0;
    auto button = e().display.button(
        root, {.normal = "images/buttons/btn.png", .onRelease = [&] { ++released; }}, 100, 100);
    e().stage.touch(eng::TouchPhase::Began, 100, 100);
    EXPECT_TRUE(button->isPressed());
    e().stage.touch(eng::TouchPhase::Moved, 400, 400);  // focus keeps the touch
    // Outside the button it no longer looks pressed, though it still owns the touch and so
    // receives the end of it, which must not fire.
    EXPECT_FALSE(button->isPressed());
    e().stage.touch(eng::TouchPhase::Ended, 400, 400);
    EXPECT_EQ(released, 0);
    e().stage.touch(eng::TouchPhase::Began, 100, 100);
    // The release may be a little off the press, as long as it is still inside the button.
    e().stage.touch(eng::TouchPhase::Ended, 101, 99);
    EXPECT_EQ(released, 1);
}

TEST_F(InputTest, ErrorInAHandlerIsReportedAndPlayGoesOn) {
    auto& root = e().stage.root();
    auto r = box(root, 0, 0, 50, 50, "r");
    // The return type has to be written out: a lambda that only throws would be deduced as void
    // and not fit a handler returning bool.
    r->addTap("boom", [](const TapEvent&) -> bool { throw std::runtime_error("bad tap"); });
    int after = 0;
    e().stage.addGlobalTap("g", [&](const TapEvent&) {
        ++after;
        return true;
    });
    e().stage.tap(10, 10);
    EXPECT_TRUE(e().log.contains("Handling the unhandled error bad tap"));
    // The exception stays inside the stage: it is logged and counted, and tap returns normally to
    // the test.
    EXPECT_EQ(e().errors.count(), 1);
    EXPECT_EQ(after, 1);  // the throwing handler did not take the tap
}

TEST_F(InputTest, RemovingIsIdempotentAndRemovedObjectsAreInert) {
    auto& root = e().stage.root();
    auto group = e().display.group(root);
    auto r = box(*group, 0, 0, 50, 50, "r");
    int taps = 0;
    r->addTap("t", [&](const TapEvent&) {
        ++taps;
        return true;
    });
    group->removeSelf();
    // The second call finds the group already removed and must change nothing.
    group->removeSelf();
    // Removing the group removed its child as well. The shared pointer held here keeps the object
    // valid, so it can still be asked and written to.
    EXPECT_TRUE(r->removed());
    EXPECT_FALSE(r->takesTaps());
    e().stage.tap(10, 10);
    EXPECT_EQ(taps, 0);
    r->x = 5;                                         // harmless
    // The box is first made on the root and then offered to the group, which must end up with no
    // children, neither this one nor the earlier r.
    group->insertObject(box(root, 0, 0, 1, 1, "x"));  // a removed group takes no children
    EXPECT_EQ(group->numChildren(), 0u);
}

// A covering layer takes a finger on anything it draws, whether or not that part answers; its own
// answering parts still answer, and where it draws nothing (between its parts) the finger goes on.
TEST_F(InputTest, CoveringLayerTakesTheWholeFingerWhereItDraws) {
    auto& root = e().stage.root();
    int released = 0, tapped = 0, globals = 0, arrow = 0;
    auto button = e().display.button(
        root, {.normal = "images/buttons/btnstart.png", .onRelease = [&] { ++released; }}, 100, 100);
    auto hotspot = box(root, 0, 0, 400, 400, "hotspot");
    hotspot->addTap("t", [&](const TapEvent&) {
        ++tapped;
        return true;
    });
    // The hotspot was made after the button and would lie above it; this puts the button back on
    // top, still below the layer made next.
    button->toFront();
    e().stage.addGlobalTap("g", [&](const TapEvent&) {
        ++globals;
        return false;
    });
    auto layer = e().display.group(root);
    layer->covers = true;
    box(*layer, 50, 50, 100, 100, "page");  // answers nothing
    auto part = box(*layer, 300, 300, 40, 40, "arrow");
    // Returns false on purpose: anywhere else the tap would go on to the hotspot or the globals,
    // but the covering layer has to hold it back.
    part->addTap("t", [&](const TapEvent&) {
        ++arrow;
        return false;
    });

    e().stage.finger(100, 100);  // on the page, over the button and the hotspot
    e().stage.finger(320, 320);  // on the arrow, which lets the tap go on: the layer keeps it
    EXPECT_EQ(released, 0);
    EXPECT_EQ(tapped, 0);
    EXPECT_EQ(globals, 0);
    EXPECT_EQ(arrow, 1);
    // The layer itself is found in front at this point, in place of the page inside it.
    EXPECT_TRUE(e().stage.objectsAt(100, 100, true, true).front() == layer);

    // The page spans 50 to 150 and the arrow 300 to 340, so (200, 200) is within the layer's
    // overall bounds but on neither part, and the hotspot gets the tap.
    e().stage.finger(200, 200);  // inside the layer's bounds, between its parts
    EXPECT_EQ(tapped, 1);
    // A hidden layer covers nothing, so the same point as before now reaches the button.
    layer->visible = false;
    e().stage.finger(100, 100);
    EXPECT_EQ(released, 1);
}
