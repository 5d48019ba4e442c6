/*
 * Shows a jungle view whose look depends on saved progress and on which rows are left. Using the
 * statue on the base deletes rows and saves the status before the tweens start, so the guard's
 * fade and the way's appearance are only shown, not stored. On a later visit the picture table and
 * hideRow work from the saved state instead.
 */
#include "scenes/dark_jungle_scene.h"

#include "engine/easing.h"
#include "engine/tweens.h"

namespace game {
namespace {

constexpr const char* kOwl = "images/objects/darkjungle/owl.png";
constexpr PictureLayer kOver = PictureLayer::OverRows;

}  // namespace

DarkJungleScene::DarkJungleScene(Game& game)
    : SceneTemplate(game, {
                              .module = "darkjunglescene",
                              .background = "images/story/journey1/darkjungle/darkjungle.jpg",
                              .parent = "backyardscene",
                              .tokens = {{"stoneman", "stonemanscene"}, {"welljungle", "welljunglescene"}},
                              // Over the rows; they take no taps, so the hotspots beneath still answer.
                              .pictures = {{"darkjunglescene", Progress::OwlCompleted, kOwl, 802, 258, kOver},
                                           {"stonemanscene", Progress::BlueMouth,
                                            "images/objects/darkjungle/bluemouth.png", 132, 366, kOver},
                                           {"stonemanscene", Progress::RedMouth,
                                            "images/objects/darkjungle/redmouth.png", 132, 366, kOver},
                                           {"stonemanscene", Progress::Completed,
                                            "images/objects/darkjungle/botheyes.png", 135, 341, kOver},
                                           {"stonemanscene", Progress::None,
                                            "images/objects/darkjungle/closedmouth.png", 132, 378, kOver}},
                              .backSound = "music/walk.mp3",
                          }) {}

// The way past the guard waits hidden while the base and the guard stand before it.
bool DarkJungleScene::hideRow(const std::vector<StageRow>& rows, size_t position) const {
    // Positions count from 1 and rows from 0. Testing the position first means three rows exist
    // before rows[0] and rows[1] are read; once either blocker's row is gone the names no longer
    // line up and nothing is hidden.
    return position == 3 && rows[0].name == "Owl Base" && rows[1].name == "Mid Statue";
}

// The guard's rows and the status are written at the use; its slide aside is only a picture.
bool DarkJungleScene::useItem(const std::string& used, StageObject& target) {
    if (used != "Owl Statue" || target.name != "Owl Base") return false;
    deleteInventory(used);
    deleteRow("Owl Base");
    target.visible = false;
    addImage(kOwl, 802, 258);
    gameSaveData("darkjunglescene", Progress::OwlCompleted);
    sound("music/statuemove.mp3");
    // The parameter is called used because item() is needed here, and a parameter of that name
    // would hide it.
    if (StageObject* guard = item("Mid Statue")) {
        deleteRow("Mid Statue");
        // The callback holds its own shared pointer, so the guard outlives the slide even if the
        // scene drops it.
        auto moving = std::static_pointer_cast<StageObject>(guard->shared_from_this());
        game.tweens().to(moving, {{eng::Prop::X, moving->x + 30}, {eng::Prop::Alpha, 0}},
                         {.time = 1000, .ease = eng::Ease::InOutExpo, .onComplete = [moving] {
                              moving->visible = false;
                          }});
    }
    if (StageObject* way = item("Side Statue")) {
        way->visible = true;
        way->toFront();
        // Starts transparent so that the fade is visible; it takes 2000 ms, twice as long as the
        // guard's.
        way->alpha = 0;
        game.tweens().to(way->shared_from_this(), {{eng::Prop::Alpha, 1}},
                         {.time = 2000, .ease = eng::Ease::InOutExpo});
    }
    showSuccess("Jungle Owl Statue");
    setCallVal("");
    return true;
}

}  // namespace game
