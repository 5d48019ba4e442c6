/*
 * Tests the three coupled sliders of the corridor lock as bare rules, with no scene. Single taps
 * are checked from chosen levels, then whole runs towards the code, and last a search over every
 * combination. Levels run from 1 to 3 and are listed as blue, red, green throughout.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "scenes/slider_lock_rules.h"

using game::SliderLockRules;
using Slider = SliderLockRules::Slider;

namespace {

// An array can be compared, printed and kept in a set, which the tests below rely on.
std::array<int, 3> levels(const SliderLockRules& lock) {
    return {lock.level(Slider::Blue), lock.level(Slider::Red), lock.level(Slider::Green)};
}

}  // namespace

TEST(CorridorSliderLockRules, EachTapMovesTheButtonsByItsCoupling) {
    struct Case {
        std::array<int, 3> from;
        Slider tapped;
        std::array<int, 3> to;
    };
    // Blue takes green up with it, red takes green up and blue down, and green moves alone. When
    // blue or red itself wraps from 3 to 1, green is set to 1 and not raised: from 3, 1, 2 a tap
    // on blue gives green 1, where raising would give 3.
    const Case cases[] = {
        {{1, 1, 1}, Slider::Blue, {2, 1, 2}},
        {{1, 1, 1}, Slider::Red, {3, 2, 2}},
        {{1, 1, 1}, Slider::Green, {1, 1, 2}},
        {{3, 1, 2}, Slider::Blue, {1, 1, 1}},  // blue wraps: green set to 1
        {{3, 2, 3}, Slider::Blue, {1, 2, 1}},
        {{2, 3, 3}, Slider::Red, {1, 1, 1}},  // red wraps: green set to 1, blue one down
        {{2, 3, 2}, Slider::Red, {1, 1, 1}},
        {{1, 3, 1}, Slider::Red, {3, 1, 1}},    // blue wraps downwards
        {{2, 2, 3}, Slider::Blue, {3, 2, 1}},   // green wraps on its own coupling
        {{3, 3, 3}, Slider::Green, {3, 3, 1}},  // a green wrap touches nothing else
    };
    for (const Case& c : cases) {
        SliderLockRules lock(c.from[0], c.from[1], c.from[2]);
        lock.tap(c.tapped);
        EXPECT_EQ(levels(lock), c.to) << ::testing::PrintToString(c.from) << " tap " << int(c.tapped);
    }
}

TEST(CorridorSliderLockRules, RedRedGreenReachesTheCodeAndAWrongRunRecoversFromTheStart) {
    SliderLockRules lock;
    EXPECT_FALSE(lock.atCode());
    // Red leads from 1, 1, 1 to 3, 2, 2 and then to 2, 3, 3. Green then wraps to 1, which makes
    // the code 2, 3, 1.
    for (Slider s : {Slider::Red, Slider::Red}) lock.tap(s);
    EXPECT_EQ(levels(lock), (std::array<int, 3>{2, 3, 3}));
    EXPECT_FALSE(lock.atCode());
    lock.tap(Slider::Green);
    EXPECT_TRUE(lock.atCode());

    SliderLockRules wrong;
    for (Slider s : {Slider::Blue, Slider::Red, Slider::Green, Slider::Green}) wrong.tap(s);
    EXPECT_EQ(levels(wrong), (std::array<int, 3>{1, 2, 2}));
    EXPECT_FALSE(wrong.atCode());
    // A wrong run is recovered by tapping on: the code is still in reach.
    for (Slider s : {Slider::Blue, Slider::Blue, Slider::Red, Slider::Green}) wrong.tap(s);
    EXPECT_FALSE(wrong.atCode());
    // From 1, 2, 2 the four taps led through 2, 2, 3, then 3, 2, 1, then 2, 3, 2 to 2, 3, 3, one
    // green tap short of the code.
    wrong.tap(Slider::Green);
    EXPECT_TRUE(wrong.atCode());
}

TEST(CorridorSliderLockRules, AllTwentySevenCombinationsCanBeReachedFromTheStart) {
    std::set<std::array<int, 3>> seen{levels(SliderLockRules())};
    std::vector<std::array<int, 3>> todo(seen.begin(), seen.end());
    // A combination is queued only when the set has not seen it, so each is expanded once and the
    // loop ends. Three sliders with three levels give at most 27.
    while (!todo.empty()) {
        auto at = todo.back();
        todo.pop_back();
        for (Slider s : {Slider::Blue, Slider::Red, Slider::Green}) {
            SliderLockRules lock(at[0], at[1], at[2]);
            lock.tap(s);
            if (seen.insert(levels(lock)).second) todo.push_back(levels(lock));
        }
    }
    EXPECT_EQ(seen.size(), 27u);
    // A level is worth 92 units, and a higher level has a smaller y.
    EXPECT_FLOAT_EQ(SliderLockRules::heightOf(1), 332);
    EXPECT_FLOAT_EQ(SliderLockRules::heightOf(2), 240);
    EXPECT_FLOAT_EQ(SliderLockRules::heightOf(3), 148);
}
