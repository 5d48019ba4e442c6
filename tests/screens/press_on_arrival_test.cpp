#include <vector>

#include "core/audio_channels.h"
#include "tests/screens/screens_fixture.h"

namespace {

using game::AudioChannels;

class PressOnArrivalTest : public ScreensTest {};

// A screen answers its leaving button while it is still coming in, and only once: the further presses
// of a quick double tap land on it as it goes out beneath the next screen and change nothing.
TEST_F(PressOnArrivalTest, ALeavingPressDuringTheArrivalChangesOnceWithOneSound) {
    struct Case {
        const char* from;
        const char* screen;
        eng::Effect arrivesBy;
        int pressAtMs;  // after the change into the screen was asked
        const char* button;
        int presses;          // 50 ms apart
        const char* leadsTo;  // nullptr: the screen stays
        int channel;
        int sounds;
    };
    const Case cases[] = {
        {"jscene1", "main_menu", eng::Effect::CrossFade, 100, "btnstart", 2, "story", AudioChannels::kClick,
         1},
        {"jscene1", "main_menu", eng::Effect::CrossFade, 100, "btnhelp", 2, "help", AudioChannels::kClick, 1},
        {"jscene1", "main_menu", eng::Effect::CrossFade, 100, "btnoptions", 2, "options",
         AudioChannels::kClick, 1},
        {"options", "main_menu", eng::Effect::FromTop, 1700, "btnstart", 2, "story", AudioChannels::kClick,
         1},
        {"hallscene", "memorymap", eng::Effect::CrossFade, 100, "closebtn", 2, "hallscene",
         AudioChannels::kEffects, 1},
        // The first press unrolls the page, the second enters the game.
        {"main_menu", "story", eng::Effect::CrossFade, 100, "btncontinue", 3, "jscene1",
         AudioChannels::kClick, 2},
        {"main_menu", "help", eng::Effect::FromRight, 1700, "btnsimple", 2, "main_menu",
         AudioChannels::kClick, 1},
        {"main_menu", "options", eng::Effect::FromBottom, 1700, "btnbackmenu", 2, "main_menu",
         AudioChannels::kClick, 1},
        {"options", "languages", eng::Effect::FromRight, 1700, "mainmenuhbtn", 2, "main_menu",
         AudioChannels::kClick, 1},
        // The credits' button is still invisible: it takes nothing before it has faded in, and the
        // options' own back button beneath, on its way out, answers no more.
        {"options", "credits", eng::Effect::CrossFade, 100, "mainmenubtn", 2, nullptr, AudioChannels::kClick,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.button);
        setProgress("no", "story");
        game().gotoScene = c.from;
        show(c.from);
        ASSERT_TRUE(game().changeScreen(c.screen, c.arrivesBy));
        advance(c.pressAtMs);
        ASSERT_TRUE(engine().scenes.changing()) << "the presses must come while the screen arrives";
        engine().audio.clearEvents();
        std::vector<std::string> changes;
        engine().scenes.onChange = [&changes](const std::string& name) { changes.push_back(name); };
        ASSERT_TRUE(find(c.button));
        eng::Point at{};
        for (int n = 0; n < c.presses; ++n) {
            // A button whose screen has gone is pressed where it last stood.
            if (auto button = find(c.button)) at = button->contentCentre();
            engine().stage.finger(at.x, at.y);
            advance(50);
        }
        advance(2100);
        engine().scenes.onChange = nullptr;
        EXPECT_EQ(changes, c.leadsTo ? std::vector<std::string>{c.leadsTo} : std::vector<std::string>{});
        EXPECT_EQ(screenName(), c.leadsTo ? c.leadsTo : c.screen);
        EXPECT_EQ(plays(c.channel), c.sounds);
    }
}

}  // namespace
