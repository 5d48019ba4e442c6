/*
 * Checks the rain effect: how its streaks are laid out, how one falls and starts again, and when
 * the rain moves at all. The rain is created into a group and its streaks are found there by name.
 * One test steps the frames by calling rainHandler directly; another lets the engine's clock drive
 * them through resume and pause. The rain drives one group at a time, the one it was last created
 * in.
 */
#include "core/rain.h"

#include <cmath>
#include <vector>

#include "tests/screens/screens_fixture.h"

namespace {

class RainTest : public ScreensTest {
protected:
    std::shared_ptr<eng::Group> newGroup() { return engine().display.group(engine().stage.screenLayer()); }

    // The pointers are borrowed from the group and hold only as long as the group keeps the
    // streaks. The cast relies on the drop name being given to lines alone.
    static std::vector<eng::Line*> drops(eng::Group& group) {
        std::vector<eng::Line*> out;
        for (auto& child : group.children())
            if (child->name == game::Rain::kDropName) out.push_back(static_cast<eng::Line*>(child.get()));
        return out;
    }
};

TEST_F(RainTest, StreaksAreLaidOutFromTheParameters) {
    struct Case {
        bool toRight;
        float firstX, lean;
    };
    // cos 70 degrees = 0.342: the streaks start 292.8 right of 20 i (left drift) or left of it.
    for (const Case& c : {Case{false, 20 + 292.76f, -6.84f}, Case{true, 20 - 292.76f, 6.84f}}) {
        auto group = newGroup();
        auto background = engine().display.rect(*group, 0, 0, 10, 10);
        game().rain.create(*group, {.toRight = c.toRight});
        auto streaks = drops(*group);
        ASSERT_EQ(streaks.size(), 60u);
        for (size_t i = 0; i < streaks.size(); ++i) {
            const eng::Line& drop = *streaks[i];
            EXPECT_NEAR(drop.x, c.firstX + 20.0f * float(i), 0.05f);
            // The start height differs from streak to streak, so only its range is checked. All of
            // them start above the top of the screen.
            EXPECT_GE(drop.y, -726.0f);
            EXPECT_LE(drop.y, -151.0f);
            EXPECT_NEAR(drop.dx(), c.lean, 0.01f);
            EXPECT_FLOAT_EQ(drop.dy(), 20.0f);
            EXPECT_FLOAT_EQ(drop.alpha, 0.09f);
            EXPECT_FLOAT_EQ(drop.strokeWidth, 2.0f);
            EXPECT_EQ(drop.color, (eng::Color{255, 255, 255}));
        }
        EXPECT_EQ(group->children().front(), background) << "the streaks go on top of what the group holds";
        group->removeSelf();
    }
}

// A streak is put back by its first point alone, on the frame after that point passed the floor at 486.
TEST_F(RainTest, AStreakFallsToTheFloorLineAndStartsAgainFromItsStart) {
    auto group = newGroup();
    game().rain.create(*group);
    for (eng::Line* drop : drops(*group)) {
        const float startX = drop->x, startY = drop->y;
        int frames = 0;
        while (drop->y < 486.0f) {
            game().rain.rainHandler();
            ++frames;
            // Keeps a streak that never falls from looping for ever. The highest start, -726,
            // needs 1212 / 14, rounded up to 87 frames.
            ASSERT_LT(frames, 100);
        }
        // A start at -151 has 637 to fall at 14 a frame: 45.5, so 46 frames, ending at 493. The
        // small amount taken off stops a rounding error on an exact multiple from counting one
        // frame too many.
        EXPECT_EQ(frames, int(std::ceil((486.0f - startY) / 14.0f - 1e-4f)));
        EXPECT_NEAR(drop->y, startY + 14.0f * float(frames), 0.01f);
        // The drift is 14 * 0.342 = 4.788 a frame. The tolerance grows with the frames because the
        // rounding adds up.
        EXPECT_NEAR(drop->x, startX - 4.788f * float(frames), 0.05f * float(frames));
        game().rain.rainHandler();
        EXPECT_FLOAT_EQ(drop->y, startY);
        EXPECT_FLOAT_EQ(drop->x, startX);
        // One streak is enough, and the extra frames have moved the others from their starts.
        break;
    }
}

TEST_F(RainTest, MovesOnlyWhileResumedAndOnlyTheGroupItDrives) {
    auto first = newGroup();
    game().rain.create(*first);
    eng::Line* drop = drops(*first).front();
    const float start = drop->y;

    advance(1000);
    EXPECT_FLOAT_EQ(drop->y, start) << "a new rain stands still until it is resumed";

    game().rain.resume();
    // A second resume must not double the speed: 15 frames make 210, not 420.
    game().rain.resume();
    advance(500);  // 15 frames
    EXPECT_NEAR(drop->y, start + 15 * 14.0f, 0.01f);

    game().rain.pause();
    // Pauses do not add up either, as the single resume below sets the rain going again.
    game().rain.pause();
    const float stood = drop->y;
    advance(500);
    EXPECT_FLOAT_EQ(drop->y, stood);

    game().rain.resume();
    advance(100);  // 3 frames, on from where it stood
    EXPECT_NEAR(drop->y, stood + 3 * 14.0f, 0.01f);

    auto second = newGroup();
    // Created while the rain runs, the new streaks move without another resume. Even from the
    // lowest start, -151, they reach only 59 in 15 frames, so none starts over and the sum below
    // holds.
    game().rain.create(*second);
    const float left = drop->y;
    eng::Line* fresh = drops(*second).front();
    const float freshStart = fresh->y;
    advance(500);
    EXPECT_FLOAT_EQ(drop->y, left) << "the old streaks are left behind";
    EXPECT_NEAR(fresh->y, freshStart + 15 * 14.0f, 0.01f);
    EXPECT_FALSE(game().rain.drives(*first));
    EXPECT_TRUE(game().rain.drives(*second));
}

}  // namespace
