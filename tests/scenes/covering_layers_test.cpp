#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "engine/stage.h"
#include "tests/scenes/scene_harness.h"

// Whatever lies over the scene (the open diary, the open bar with its name label, the clue
// capture) takes a finger that lands on it whole: the button, hotspot, back arrow or lock key
// beneath neither reacts nor writes anything. Once a layer starts to leave (the diary's closing
// fade, the capture's book and tag fading out) the finger reaches the scene again.
class CoveringLayersTest : public SceneHarness {
protected:
    enum class Layer { Diary, Bar, BarWithName, Capture, DiaryClosing, CaptureFading };
    static bool leaving(Layer layer) { return layer == Layer::DiaryClosing || layer == Layer::CaptureFading; }

    struct Case {
        Layer layer;
        std::string scene;
        std::function<void()> prepare;   // before the scene is entered
        std::function<void()> open;      // the scene's own step (a panel, ...)
        std::string object;              // what lies beneath
        std::vector<eng::Point> points;  // where to tap; empty: found on the object
    };

    // Everything a reaction would leave behind: the screen, a sound, the scene's objects, the
    // info line, the selection, and every byte of the data folder.
    struct Trace {
        std::string screen;
        int sounds = 0;
        size_t objects = 0;
        std::string info;
        bool activeSlot = false;
        int vibrations = 0;
        std::map<std::string, std::string> files;
        bool operator==(const Trace&) const = default;
    };

    Trace trace() {
        Trace t;
        t.screen = screenName();
        // The storm's thunder and rain come on their own.
        for (auto& ev : e().audio.events())
            t.sounds += ev.kind == eng::AudioEvent::Play && ev.path != "music/thunder.wav" &&
                        ev.path.find("rain") == std::string::npos;
        if (auto screen = e().scenes.current())
            e().stage.walk([&](eng::DisplayObject& o, int) { t.objects += o.shownUnder(&screen->view()); });
        t.info = info();
        t.activeSlot = g().activeSlot;
        t.vibrations = vibrations();
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir_ / "docs")) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            t.files[entry.path().string()] = bytes.str();
        }
        return t;
    }

    std::shared_ptr<eng::DisplayObject> openLayer(Layer layer) {
        switch (layer) {
            case Layer::Diary:
                g().hud->openBook();
                advance(700);
                return e().stage.find("adventureDiary", false);
            case Layer::Bar:
                tap("chest");
                advance(600);
                return e().stage.find("groupInventory", false);
            case Layer::BarWithName:
                give("Rope", "images/objects/scene1/rope.png");
                select("Rope");
                return e().stage.find("groupInventory", false);
            case Layer::Capture:
                g().hud->captureScene();
                advance(200);
                return e().stage.find("book", false);
            case Layer::DiaryClosing:
                g().hud->openBook();
                advance(1100);
                tapAt(778, 28);  // the book's close button
                advance(100);
                return e().stage.find("adventureDiary", false);
            case Layer::CaptureFading:
                g().hud->captureScene();
                advance(3100);
                return e().stage.find("book", false);
        }
        return nullptr;
    }

    // Points of the object's box that the layer draws over.
    std::vector<eng::Point> pointsUnder(const eng::DisplayObject& layer, const eng::DisplayObject& object) {
        std::vector<eng::Point> found;
        float l, t, r, b;
        if (!object.localBounds(l, t, r, b)) return found;
        eng::Transform tr = object.worldTransform();
        for (int i = 1; i < 8 && found.size() < 3; ++i)
            for (int j = 1; j < 8 && found.size() < 3; ++j) {
                eng::Point p = tr.apply({l + (r - l) * float(i) / 8, t + (b - t) * float(j) / 8});
                if (eng::drawnAt(layer, p.x, p.y)) found.push_back(p);
            }
        return found;
    }

    void check(const Case& c, const std::string& label) {
        SCOPED_TRACE(label);
        if (c.prepare) c.prepare();
        enter(c.scene);
        if (c.open) c.open();
        advance(1100);
        auto object = inScene(c.object);
        ASSERT_TRUE(object && eng::hitTestable(*object)) << c.object;
        auto layer = openLayer(c.layer);
        ASSERT_TRUE(layer && eng::hitTestable(*layer));
        auto points = c.points.empty() ? pointsUnder(*layer, *object) : c.points;
        ASSERT_FALSE(points.empty()) << "the layer lies over no part of " << c.object;
        // What answers the first finger may well lead away: one is enough.
        if (leaving(c.layer)) points.resize(1);
        Trace before = trace();
        for (auto p : points) {
            ASSERT_TRUE(eng::drawnAt(*layer, p.x, p.y)) << p.x << "," << p.y;
            tapAt(p.x, p.y);
            advance(100);
        }
        advance(900);
        Trace after = trace();
        if (leaving(c.layer)) {
            EXPECT_GT(after.sounds, before.sounds) << c.object << " did not answer";
        } else {
            expectUnchanged(before, after);
        }
        g().hud->hideBook();
        g().hud->closeInventory();
        advance(5000);
    }

    void expectUnchanged(const Trace& before, const Trace& after) {
        EXPECT_EQ(after.screen, before.screen);
        EXPECT_EQ(after.sounds, before.sounds);
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.info, before.info);
        EXPECT_EQ(after.activeSlot, before.activeSlot);
        EXPECT_EQ(after.vibrations, before.vibrations);
        EXPECT_TRUE(after.files == before.files) << "something was written";
    }
};

TEST_F(CoveringLayersTest, NothingBeneathALayerAnswersOrWrites) {
    auto keypad = [this] {
        tap("codebox");
        advance(1100);
    };
    auto cabinPanel = [this] { tap("Code Box"); };
    auto cabinOpen = [this] { g().store->createStatus("wallboxscene", "completedR"); };
    auto patternClue = [this] { addDiary("Cabin Code", "images/adventurebook/cabincode.png"); };
    const Case cases[] = {
        // The keys 8, 0 and 5 beneath the diary's page, and the back arrow beneath it.
        {Layer::Diary, "jscene2", nullptr, keypad, "btn8", {{410, 295}, {410, 355}, {410, 235}}},
        {Layer::Diary, "jscene2", nullptr, keypad, "downarrow", {}},
        {Layer::Diary, "wallboxscene", cabinOpen, nullptr, "btnred", {}},
        {Layer::Diary, "jscene1", nullptr, nullptr, "Door Close", {}},
        {Layer::Diary, "cabinscene", patternClue, cabinPanel, "cabinbtn5", {}},
        // Pattern button 5 beneath the open bar, and a hotspot beneath the bar and the name label.
        {Layer::Bar, "cabinscene", patternClue, cabinPanel, "cabinbtn5", {{390, 400}}},
        {Layer::Bar, "jscene1", nullptr, nullptr, "Door Close", {}},
        {Layer::BarWithName, "jscene1", nullptr, nullptr, "Door Close", {}},
        {Layer::BarWithName, "storeroomscene", nullptr, nullptr, "Mid Box", {}},
        // The book of the clue capture over the keypad.
        {Layer::Capture, "jscene2", nullptr, keypad, "btn8", {}},
        {Layer::Capture, "jscene2", nullptr, keypad, "btn10", {}},
        // The house front's door answers through a book that is closing, and through the
        // capture's book and tag while they fade.
        {Layer::DiaryClosing, "jscene1", nullptr, nullptr, "Door Close", {}},
        {Layer::CaptureFading, "jscene1", nullptr, nullptr, "Door Close", {}},
    };
    int n = 0;
    for (const Case& c : cases) check(c, "case " + std::to_string(++n) + ": " + c.scene + " / " + c.object);
}
