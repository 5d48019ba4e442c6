/*
 * Runs a lock of three sliders. A tap goes from the button to the lock rules, which hold the
 * levels; the buttons are then placed anew from those levels, and the code is checked last. The
 * right code together with the diary clue opens the door, which deletes rows in several other
 * scenes and then takes the player back.
 */
#include "scenes/code_box_corridor_scene.h"

namespace game {
namespace {

constexpr const char* kClue = "Clock Color";
constexpr int kReturnDelayMs = 1000;

struct SliderLook {
    SliderLockRules::Slider slider;
    const char* image;
    float x;
};

constexpr std::array<SliderLook, 3> kSliders = {{
    {SliderLockRules::Slider::Blue, "images/objects/corridor/bluebtn.png", 356},
    {SliderLockRules::Slider::Red, "images/objects/corridor/redbtn.png", 458},
    {SliderLockRules::Slider::Green, "images/objects/corridor/greenbtn.png", 560},
}};

}  // namespace

CodeBoxCorridorScene::CodeBoxCorridorScene(Game& game)
    : SceneTemplate(game, {
                              .module = "codeboxcorridorscene",
                              .background = "images/story/journey1/corridor/codeboxcorridor.jpg",
                              .backgroundCentred = true,
                              .parent = "midcorridorscene",
                              .place = "langMidCorridorScene",
                              .keepsInfoPanelOnBack = true,
                              .showsHud = true,
                          }) {}

void CodeBoxCorridorScene::buildPuzzle() {
    for (size_t i = 0; i < kSliders.size(); ++i) {
        const SliderLook& look = kSliders[i];
        auto button = addImage(look.image, look.x, SliderLockRules::heightOf(1));
        button->addTap("sliderTapped", [this, slider = look.slider](const eng::TapEvent&) {
            sliderTapped(slider);
            return true;
        });
        // Same index as in kSliders; placeButtons relies on this to pair each picture with its
        // slider.
        buttons_[i] = button;
    }
}

void CodeBoxCorridorScene::sliderTapped(Slider slider) {
    sound("music/colorclick.mp3");
    lock_.tap(slider);
    placeButtons();
    // Checked after every tap, but only on taps: if the code is reached without the clue nothing
    // opens, and the sliders can still be moved.
    if (!lock_.atCode()) return;
    const bool haveClue = inDiary(kClue);
    if (haveClue) openDoor();
}

void CodeBoxCorridorScene::placeButtons() {
    for (size_t i = 0; i < kSliders.size(); ++i)
        buttons_[i]->y = SliderLockRules::heightOf(lock_.level(kSliders[i].slider));
}

// The lock opens once: the buttons go dead, and the way back waits only while the player stays.
void CodeBoxCorridorScene::openDoor() {
    // Without this, taps during the second before leaving could move off the code and back, and
    // open the door twice.
    for (auto& button : buttons_) button->removeTap("sliderTapped");
    sound("music/slidingdoor.mp3");
    deleteRow("midcorridorscene", "Code Box");
    deleteRow("midcorridorscene", "Close Door");
    gameSaveData("midcorridorscene");
    addImage("images/objects/corridor/codeboxdooropen.png", 28, 239);
    showSuccess("Mid Corridor Door");
    // The clock scene names these same five rows when its clue is captured.
    deleteRow("scene3", "Stand Clock");
    deleteRow("scene3leftclock", "Left Clock");
    deleteRow("scene3leftclock", "Left Stair");
    deleteRow("scene3rightclock", "Right Clock");
    deleteRow("scene3rightclock", "Right Stair");
    laterWhileHere(kReturnDelayMs, [this] {
        closeInventory();
        leaveTo("midcorridorscene");
    });
}

}  // namespace game
