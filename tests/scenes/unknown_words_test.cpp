/*
 * Puts words into the store that the scenes do not know, then enters a scene and checks which
 * pictures it draws. Each table row carries a function that stores the word, the scene to enter
 * and two lists of picture paths, one that must be drawn and one that must not. The loop runs the
 * store function before enter, because the scene has to find the word when it is built.
 */
#include <functional>

#include "core/box_catalogue.h"
#include "tests/scenes/scene_harness.h"

namespace {

// A status word or box flag that no scene writes (a hand-edited or damaged save) is read as the
// scene's "any other value": the room draws what it draws for that, never nothing.
class UnknownWordsTest : public SceneHarness {};

// The loop does not reset the store between rows, and several rows write the same key, such as
// stonemanscene or almirahscene. A new row must therefore store all it depends on. Case matters
// too: almirahscene with Completed hides the almirah picture, while the flashlight row stores
// completed and expects it.
TEST_F(UnknownWordsTest, AWordNoSceneWritesDrawsWhatAnyOtherWordDraws) {
    struct Case {
        const char* what;
        std::function<void()> store;
        const char* scene;
        // May be empty; the row then only checks that the pictures in notDrawn are absent.
        std::vector<const char*> drawn;
        std::vector<const char*> notDrawn;
    };
    auto status = [this](const char* key, const char* word) {
        // The lambda runs after status has returned, so it copies the two pointers. They stay
        // valid because the table passes string literals.
        return [=, this] { g().store->createStatus(key, word); };
    };
    auto flag = [this](const char* box, const char* key, const char* word, const char* openedBy) {
        return [=, this] {
            // The furniture is marked as opened first. Otherwise the item could be missing because
            // its container is shut, and the row would say nothing about the flag.
            g().store->createStatus(openedBy, "completed");
            game::writeBox(g().boxes, box, {{key, word}});
        };
    };
    const Case cases[] = {
        {"the store room's wall box",
         status("wallboxscene", "completedB"),
         "storeroomscene",
         {"images/objects/store/storecabinopeng.png"},
         {"images/objects/store/storeplankclose.png", "images/objects/store/storeplankopen.png",
          "images/objects/store/storecabinopenr.png"}},
        {"the wall box close-up",
         status("wallboxscene", "plankopen"),
         "wallboxscene",
         {},
         {"images/objects/store/wallboxplankopen.png", "images/objects/store/opencabin.png"}},
        {"the small stone man in the dark jungle",
         status("stonemanscene", "greenmouth"),
         "darkjunglescene",
         {"images/objects/darkjungle/closedmouth.png"},
         {"images/objects/darkjungle/bluemouth.png", "images/objects/darkjungle/redmouth.png",
          "images/objects/darkjungle/botheyes.png"}},
        {"the stone man close-up",
         status("stonemanscene", "PlankOpen"),
         "stonemanscene",
         {"images/objects/darkjungle/gclosedmouth.png"},
         {"images/objects/darkjungle/gbluemouth.png", "images/objects/darkjungle/gbotheyes.png"}},
        {"the owl's base",
         status("darkjunglescene", "completed"),
         "darkjunglescene",
         {},
         {"images/objects/darkjungle/owl.png"}},
        {"the almirah",
         status("almirahscene", "Completed"),
         "dinningscene",
         {},
         {"images/objects/dinning/dinningalmirah.png"}},
        {"the flashlight in the open almirah",
         flag("dinningtorch", "torch", "no", "almirahscene"),
         "dinningscene",
         {"images/objects/dinning/dinningalmirah.png"},
         {"images/objects/dinning/dinningtorch.png"}},
        {"the knife on the counter",
         flag("kitchenknife", "knife", "maybe", "almirahscene"),
         "kitchenscene",
         {"images/objects/kitchen/kitchenbucket.png"},
         {"images/objects/kitchen/kitchenknife.png"}},
        {"the key in the bathroom's open box",
         flag("bathroomkey", "key", "yes", "bathboxscene"),
         "bathroomscene",
         {"images/objects/bathroom/bathroomboxcompleted.png"},
         {"images/objects/bathroom/bathroomkey.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.store();
        enter(c.scene);
        // EXPECT rather than ASSERT, so one run reports each wrong picture of a row and still goes
        // on to the next rows.
        for (const char* path : c.drawn) EXPECT_TRUE(picture(path)) << path << " is not drawn";
        for (const char* path : c.notDrawn) EXPECT_FALSE(picture(path)) << path << " is drawn";
    }
}

}  // namespace
