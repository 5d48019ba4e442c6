/*
 * Builds two demo screens that lead to each other, with one DemoTour shared between them. A
 * release of either button takes the next effect from the tour and hands it to scenes.show() with
 * the other screen's name. The second screen then reads the same effect back through last() and
 * puts it into words. The tour is held by shared pointers in the registered factories and the
 * button callbacks, so its position outlives any single screen.
 */
#include "app/demo_screen.h"

namespace app {

namespace {

constexpr float kBoxWidth = 400;
constexpr float kBoxHeight = 150;
constexpr int kClickChannel = 5;

// The order of the tour; next() walks this table by index, and its length sets where the walk
// wraps.
const eng::Effect kEffects[] = {eng::Effect::CrossFade, eng::Effect::FromBottom, eng::Effect::FromTop,
                                eng::Effect::FromLeft,  eng::Effect::FromRight,  eng::Effect::None};

const char* const kEnglish =
    "The storm has passed. A boy wakes on the shore of an island, in front of a locked house, and "
    "looks for a way back home.";
const char* const kArabic =
    "وصل الولد إلى جزيرة Wendrel في الساعة 10:30 ووجد 3 مفاتيح قرب البيت المغلق، ثم بحث عن طريق العودة إلى "
    "بيته.";
const char* const kThai = "พายุสงบลงแล้ว เด็กชายตื่นขึ้นบนชายหาดของเกาะแห่งหนึ่งหน้าบ้านที่ถูกล็อกไว้และมองหาทางกลับบ้าน";
const char* const kJapanese =
    "嵐が過ぎ去った。少年は島の浜辺で目を覚まし、鍵のかかった家の前で、家に帰る道を探している。";

// The volume is set before the sound starts, so the click does not begin at whatever level the
// channel had.
void playClick(eng::Engine& engine) {
    engine.audio.setVolume(kClickChannel, 0.4f);
    engine.audio.play(kClickChannel, "music/click.mp3");
}

std::shared_ptr<eng::Rect> background(eng::Engine& engine, eng::Group& view, eng::Color colour) {
    auto rect = engine.display.rect(view, 0, 0, eng::kContentWidth, eng::kContentHeight);
    rect->fill = colour;
    rect->name = "background";
    return rect;
}

}  // namespace

// Records the effect in last_ before moving on, so last() names the one just handed out. With six
// entries, index 5 gives None and (5 + 1) % 6 returns to 0, CrossFade.
eng::Effect DemoTour::next() {
    last_ = kEffects[index_];
    index_ = (index_ + 1) % int(std::size(kEffects));
    return last_;
}

std::string DemoTour::describe(eng::Effect effect) {
    switch (effect) {
        case eng::Effect::CrossFade:
            return "a cross-fade";
        case eng::Effect::FromBottom:
            return "a slide from the bottom";
        case eng::Effect::FromTop:
            return "a slide from the top";
        case eng::Effect::FromLeft:
            return "a slide from the left";
        case eng::Effect::FromRight:
            return "a slide from the right";
        case eng::Effect::None:
            return "no effect";
    }
    // Reached only by a value outside the cases above; it gives every path a return.
    return "no effect";
}

DemoScreen::DemoScreen(eng::Engine& engine, std::shared_ptr<DemoTour> tour)
    : engine_(engine), tour_(std::move(tour)) {
    auto& d = engine.display;
    // The background is added first and the rest of the screen on top of it.
    background(engine, view(), {24, 34, 58});
    auto backdrop = d.image(view(), "images/mainmenu/bg.jpg", 428, 238);
    backdrop->alpha = 0.35f;
    auto title = d.text(view(), "Platform demo", {"system-bold", 24, 0, eng::TextAlign::Centre}, 428, 26);
    title->name = "title";

    addTextBox("English", kEnglish, 18, 52, eng::TextAlign::Left);
    addTextBox("Arabic", kArabic, 438, 52, eng::TextAlign::Right);
    addTextBox("Thai", kThai, 18, 216, eng::TextAlign::Left);
    addTextBox("Japanese", kJapanese, 438, 216, eng::TextAlign::Centre);

    auto picture = d.image(view(), "images/mainmenu/thunder1.png", 90, 424);
    picture->name = "spinner";
    picture->setScale(0.3f);
    // A turn of 360 degrees ends at the angle it began with, so one repeat can run into the next
    // without a visible jump.
    engine.tweens.to(picture, {{eng::Prop::Rotation, 360}}, {.time = 6000, .iterations = 1000});

    auto drop =
        d.sprite(view(), {"images/sprite/drop.png", 60, 60, 50, 0},
                 {{"drop",
                   {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50},
                   2000,
                   0}},
                 200, 424);
    drop->play();

    auto clock = d.text(view(), "Timer: 0 s", {"system", 18, 0, eng::TextAlign::Left}, 330, 424);
    clock->name = "clock";
    // The timer callback holds the text weakly, so it does not keep the label alive, and a tick
    // after the label is gone changes nothing. The count sits behind a shared pointer because a
    // lambda that is not mutable cannot change its own copies. It is raised before it is shown, so
    // the first tick reads "Timer: 1 s".
    std::weak_ptr<eng::Text> weakClock = clock;
    auto seconds = std::make_shared<int>(0);
    clock_ = engine.timers.every(1000, 0, [weakClock, seconds] {
        if (auto text = weakClock.lock()) text->setText("Timer: " + std::to_string(++*seconds) + " s");
    });

    auto button = d.button(view(), {.normal = "images/buttons/btnstart.png", .caption = "Next"}, 738, 424);
    // The callback captures the engine and the tour instead of `this`, so it uses no member of the
    // screen it is about to leave.
    auto* enginePtr = &engine;
    auto tourPtr = tour_;
    button->setOnRelease([enginePtr, tourPtr] {
        playClick(*enginePtr);
        // next() is evaluated before show() is entered, so last() already names this effect when
        // the second screen is built.
        enginePtr->scenes.show("demo2", tourPtr->next());
    });
}

// The engine's timers are not owned by the screen, so the clock has to be cancelled here or it
// would go on ticking after the screen is gone. The engine must therefore outlive the screen.
DemoScreen::~DemoScreen() {
    engine_.timers.cancel(clock_);
}

// Draws the frame, then the heading, then the body inside it. The body wraps at 400 - 20 = 380 and
// starts 10 in from the left, which leaves 10 free on each side: for the English box at 18, the
// frame spans 18 to 418 and the text 28 to 408. The body takes the heading as its object name.
void DemoScreen::addTextBox(const std::string& heading, const std::string& text, float left, float top,
                            eng::TextAlign align) {
    auto& d = engine_.display;
    auto frame = d.rect(view(), left, top, kBoxWidth, kBoxHeight);
    frame->fill = {10, 16, 30};
    frame->alpha = 0.85f;
    frame->strokeWidth = 2;
    frame->stroke = {120, 150, 200};
    auto label = d.textAt(view(), heading, {"system", 12, 0, eng::TextAlign::Left}, left + 8, top + 4);
    label->color = {150, 170, 210};
    auto body = d.textAt(view(), text, {"BIMINR", 18, kBoxWidth - 20, align}, left + 10, top + 24);
    body->name = heading;
    body->color = {238, 251, 255};
}

// Reads the tour only while it is being built, so the sentence keeps the effect this screen was
// opened with. No member holds the tour; the button's callback does.
DemoSecondScreen::DemoSecondScreen(eng::Engine& engine, std::shared_ptr<DemoTour> tour) {
    auto& d = engine.display;
    background(engine, view(), {58, 30, 40});
    d.text(view(), "Second screen", {"system-bold", 28, 0, eng::TextAlign::Centre}, 428, 60);
    auto how = d.text(view(), "It came in with " + DemoTour::describe(tour->last()) + ".",
                      {"BIMINR", 20, 600, eng::TextAlign::Centre}, 428, 110);
    how->name = "arrival";

    auto square = d.rect(view(), 378, 188, 100, 100);
    square->name = "square";
    square->fill = {240, 180, 60};
    square->strokeWidth = 4;
    square->stroke = {255, 255, 255};
    engine.tweens.to(square, {{eng::Prop::Rotation, 360}}, {.time = 4000, .iterations = 1000});
    // Twelve slanted strokes 60 apart, each going 20 to the right on its way from 330 down to 390:
    // the first runs from x 60 to 80, the last from 720 to 740.
    for (int i = 0; i < 12; ++i) {
        auto line = d.line(view(), 60.0f + 60.0f * float(i), 330, 80.0f + 60.0f * float(i), 390);
        line->strokeWidth = 2;
        line->color = {255, 255, 255};
        line->alpha = 0.5f;
    }

    auto button = d.button(view(), {.normal = "images/buttons/btnstart.png", .caption = "Back"}, 738, 424);
    auto* enginePtr = &engine;
    button->setOnRelease([enginePtr, tour] {
        playClick(*enginePtr);
        enginePtr->scenes.show("demo", tour->next());
    });
}

// Both factories capture the same tour, so the effects go on in turn across the two screens
// instead of starting again with each new one. They hold the engine by reference, so it must
// outlive them.
void registerDemoScreens(eng::Engine& engine) {
    auto tour = std::make_shared<DemoTour>();
    engine.scenes.registerScreen("demo",
                                 [&engine, tour] { return std::make_shared<DemoScreen>(engine, tour); });
    engine.scenes.registerScreen(
        "demo2", [&engine, tour] { return std::make_shared<DemoSecondScreen>(engine, tour); });
}

}  // namespace app
