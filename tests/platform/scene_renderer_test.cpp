/*
 * Builds small scenes, renders them to an offscreen surface and checks single pixels inside and
 * just outside each shape. A test sets up objects through the engine's display, makes a canvas and
 * calls render(); later changes to the scene or the clock show in the pixels only after another
 * render(). Positions are chosen a few pixels from the edges, and colours are compared with a
 * tolerance, so that rounding doesn't matter. Pixels that nothing covers are expected to be black.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/sdl/image_variants.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using eng::Color;
using eng::sdl::OffscreenCanvas;

const Color kBlack{0, 0, 0};
const Color kRed{220, 30, 30};
const Color kBlue{30, 60, 220};
const Color kGreen{30, 200, 60};

class SceneRendererTest : public PlatformTest {
protected:
    eng::Group& stage() { return engine().stage.root(); }
    Color at(OffscreenCanvas& canvas, int x, int y) { return pixelAt(canvas.surface(), x, y); }
};

TEST(ImageVariantsTest, TheSuffixFollowsTheScaleAndGoesBeforeTheExtension) {
    struct Case {
        float scale;
        const char* suffix;
    } cases[] = {{0.3f, ""},           {0.5f, "-iphone3"}, {1.0f, "-iphone3"},
                 {1.065f, "-iphone3"}, {1.066f, "-ipad2"}, {1.5f, "-ipad2"},
                 {2.132f, "-ipad2"},   {2.133f, "-ipad3"}, {4.0f, "-ipad3"}};
    // The scales sit on both sides of each limit: 1.065 still gives "-iphone3" and 1.066 gives
    // "-ipad2", while 2.132 gives "-ipad2" and 2.133 "-ipad3".
    for (auto c : cases) EXPECT_EQ(eng::sdl::variantSuffix(c.scale), c.suffix) << c.scale;
    // The dot in the folder "a.b" must not be taken for the start of an extension, and a name
    // without an extension gets the suffix at its end.
    EXPECT_EQ(eng::sdl::withSuffix("images/a.b/door.png", "-ipad2"), "images/a.b/door-ipad2.png");
    EXPECT_EQ(eng::sdl::withSuffix("images/door", "-ipad2"), "images/door-ipad2");
}

TEST_F(SceneRendererTest, AVariantIsDrawnIntoThePlainImagesRectangleWhereItExists) {
    writeImage("images/door.png", 100, 50, kRed);
    writeImage("images/door-ipad3.png", 200, 100, kBlue);
    writeImage("images/wall.png", 40, 40, kRed);
    auto door = engine().display.image(stage(), "images/door.png", 200, 200);
    engine().display.image(stage(), "images/wall.png", 400, 200);
    EXPECT_FLOAT_EQ(door->width(), 100) << "the content size is the plain file's";

    OffscreenCanvas canvas(engine());
    canvas.render();
    EXPECT_TRUE(near(at(canvas, 200, 200), kRed)) << "at scale 1 there is no -iphone3 file, so the plain one";
    // 2.2 is past the 2.133 limit, so "-ipad3" is looked for. The scale chooses the file only: the
    // door, centred at 200, still spans x 150 to 250, so 152 is inside and 147 outside.
    canvas.scene().setScale(2.2f);
    canvas.render();
    EXPECT_TRUE(near(at(canvas, 200, 200), kBlue)) << "the -ipad3 file";
    EXPECT_TRUE(near(at(canvas, 152, 200), kBlue));
    EXPECT_TRUE(near(at(canvas, 147, 200), kBlack)) << "drawn into the plain 100 x 50 rectangle";
    EXPECT_TRUE(near(at(canvas, 400, 200), kRed)) << "no variant: the plain file";
    EXPECT_EQ(canvas.scene().textures().get("images/door.png", 2.2f).width, 200);
}

TEST_F(SceneRendererTest, AMissingImageDrawsALabelledPlaceholderAndIsLoggedOnce) {
    writeImage("images/here.png", 50, 50, kGreen);
    auto gone = engine().display.image(stage(), "images/objects/gone.png", 300, 200);
    engine().display.image(stage(), "images/here.png", 600, 200);
    OffscreenCanvas canvas(engine());
    for (int i = 0; i < 3; ++i) canvas.render();
    EXPECT_EQ(logLinesWith("images/objects/gone.png"), 1);
    eng::Size s = gone->size();
    EXPECT_GT(s.w, 10);
    // Four pixels in from the top left corner, clear of the border and of the label in the middle.
    Color fill = at(canvas, int(300 - s.w / 2 + 4), int(200 - s.h / 2 + 4));
    EXPECT_FALSE(near(fill, kBlack)) << "the placeholder is drawn";
    bool label = false;
    // Walks along the middle row, since where the letters fall depends on the font. One nearly
    // white pixel is enough, and the wide tolerance of 60 allows for the blended edges of thin
    // strokes.
    for (int x = int(300 - s.w / 2 + 3); x < int(300 + s.w / 2 - 3); ++x)
        label = label || near(at(canvas, x, 200), {255, 255, 255}, 60);
    EXPECT_TRUE(label) << "with its file name written on it";
    EXPECT_TRUE(near(at(canvas, 600, 200), kGreen)) << "and the rest is drawn as usual";
}

TEST_F(SceneRendererTest, AlphaMultipliesDownTheTree) {
    auto group = engine().display.group(stage());
    group->alpha = 0.5f;
    auto inner = engine().display.group(*group);
    inner->alpha = 0.5f;
    auto rect = engine().display.rect(*inner, 100, 100, 50, 50);
    rect->fill = {255, 255, 255};
    auto faint = engine().display.rect(stage(), 300, 100, 50, 50);
    faint->alpha = 0.01f;
    OffscreenCanvas canvas(engine());
    canvas.render();
    // 0.5 * 0.5 leaves a quarter of white, 255 * 0.25 = 64 rounded. The faint rectangle keeps its
    // default white fill, and 255 * 0.01 rounds to 3.
    EXPECT_TRUE(near(at(canvas, 125, 125), {64, 64, 64}, 4));
    EXPECT_TRUE(near(at(canvas, 325, 125), {3, 3, 3}, 3)) << "alpha 0.01 is nearly invisible";
}

TEST_F(SceneRendererTest, ATranslucentFillBlendsOverWhatIsBeneathAndFollowsItsChanges) {
    auto under = engine().display.rect(stage(), 0, 0, 400, 200);
    under->fill = kBlue;
    auto veil = engine().display.rect(stage(), 100, 50, 100, 60);
    veil->fill = kRed;
    veil->alpha = 0.5f;
    OffscreenCanvas canvas(engine());
    canvas.render();
    // Half red over half blue: (220 + 30) / 2 = 125, (30 + 60) / 2 = 45 and (30 + 220) / 2 = 125.
    // The veil starts at (100, 50) and is 100 x 60, so its last pixel is (199, 109).
    EXPECT_TRUE(near(at(canvas, 100, 50), {125, 45, 125}, 4)) << "the first pixel is covered";
    EXPECT_TRUE(near(at(canvas, 199, 109), {125, 45, 125}, 4)) << "the last pixel is covered";
    EXPECT_TRUE(near(at(canvas, 200, 110), kBlue, 2)) << "and nothing beyond";

    veil->fill = kGreen;
    veil->setSize(160, 60);
    canvas.render();
    // This point was outside the veil at its old width. Green over blue gives (30 + 30) / 2 = 30,
    // (200 + 60) / 2 = 130 and (60 + 220) / 2 = 140.
    EXPECT_TRUE(near(at(canvas, 220, 60), {30, 130, 140}, 4)) << "a new colour and size are drawn";
}

TEST_F(SceneRendererTest, RotationTurnsAboutTheCentreAndScaleAndAnchorsApply) {
    auto bar = engine().display.rect(stage(), 150, 190, 100, 20);  // centred at (200, 200)
    bar->rotation = 90;
    auto wide = engine().display.rect(stage(), 480, 190, 40, 20);  // centred at (500, 200)
    wide->xScale = 2;
    wide->yScale = 0.5f;
    writeImage("images/corner.png", 30, 30, kGreen);
    auto corner = engine().display.image(stage(), "images/corner.png", 700, 100);
    corner->anchorX = corner->anchorY = 0;
    auto group = engine().display.group(stage());
    group->x = 600;
    group->y = 350;
    group->xScale = 2;  // stretches a turned child into a rhombus: a skewed transform
    auto child = engine().display.rect(*group, -10, -10, 20, 20);
    child->rotation = 45;
    child->fill = kRed;

    OffscreenCanvas canvas(engine());
    canvas.render();
    // Turned by 90 degrees, the bar covers x 190 to 210 and y 150 to 250, so it now reaches 245
    // downwards and no longer sideways.
    EXPECT_TRUE(near(at(canvas, 200, 245), {255, 255, 255}));
    EXPECT_TRUE(near(at(canvas, 245, 200), kBlack));
    // Scaling about the centre turns 40 x 20 into 80 x 10, which covers x 460 to 540 and y 195 to
    // 205.
    EXPECT_TRUE(near(at(canvas, 535, 200), {255, 255, 255}));
    EXPECT_TRUE(near(at(canvas, 500, 207), kBlack));
    // With both anchors at 0 the image's top left corner, not its centre, lies at (700, 100).
    EXPECT_TRUE(near(at(canvas, 702, 102), kGreen));
    EXPECT_TRUE(near(at(canvas, 698, 98), kBlack));
    EXPECT_TRUE(near(at(canvas, 600, 350), kRed));
    EXPECT_TRUE(near(at(canvas, 625, 350), kRed)) << "the rhombus reaches 28 to each side";
    EXPECT_TRUE(near(at(canvas, 600, 361), kRed)) << "and 14 up and down";
    EXPECT_TRUE(near(at(canvas, 600, 367), kBlack));
    // Half the diagonal of a 20 pixel square is 14.1, doubled sideways to 28.3. At 20 across and
    // 10 down, 20 / 28.3 + 10 / 14.1 is about 1.4, and beyond 1 a point is outside the rhombus,
    // though a box of that reach would cover it.
    EXPECT_TRUE(near(at(canvas, 620, 360), kBlack)) << "a rhombus, not a box";
}

TEST_F(SceneRendererTest, ASpriteShowsItsCurrentFrameFromTheSheet) {
    // A sheet of two frames side by side: red, then blue.
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, kRed.r, kRed.g, kRed.b, 255));
        SDL_Rect right{40, 0, 40, 40};
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, kBlue.r, kBlue.g, kBlue.b, 255));
        std::filesystem::create_directories(root() / "images/sprite");
        int written = IMG_SavePNG(s, (root() / "images/sprite/pair.png").string().c_str());
        SDL_FreeSurface(s);
        ASSERT_EQ(written, 0) << IMG_GetError();
    }
    auto sprite = engine().display.sprite(engine().stage.root(), {"images/sprite/pair.png", 40, 40, 2, 0},
                                          {{"both", {1, 2}, 1000, 0}}, 100, 100);
    sprite->play();
    OffscreenCanvas canvas(engine());
    canvas.render();
    EXPECT_TRUE(near(at(canvas, 100, 100), kRed));
    // The two frames share 1000 ms, so each lasts 500 and the second is on show at 600.
    engine().advance(600);
    canvas.render();
    EXPECT_TRUE(near(at(canvas, 100, 100), kBlue));
    // The sprite is centred at x 100 and 40 wide, so it ends at 120; drawing the whole sheet would
    // colour this pixel.
    EXPECT_TRUE(near(at(canvas, 125, 100), kBlack)) << "one frame wide";
}

TEST_F(SceneRendererTest, LinesHaveTheirWidthAndOutlinesLeaveTheInsideClear) {
    auto line = engine().display.line(stage(), 100, 300, 300, 300);
    line->strokeWidth = 6;
    line->color = kGreen;
    auto box = engine().display.rect(stage(), 400, 250, 100, 100);
    box->filled = false;
    box->strokeWidth = 4;
    box->stroke = kRed;
    auto hidden = engine().display.rect(stage(), 600, 250, 50, 50);
    hidden->visible = false;
    OffscreenCanvas canvas(engine());
    canvas.render();
    // A width of 6 is spread evenly about y 300, from 297 to 303, so 302 is on the line and 305 is
    // off it.
    EXPECT_TRUE(near(at(canvas, 200, 302), kGreen));
    EXPECT_TRUE(near(at(canvas, 200, 305), kBlack));
    // The stroke runs along the box's left edge at x 400, while the middle at 450 stays clear
    // because the box isn't filled.
    EXPECT_TRUE(near(at(canvas, 400, 300), kRed));
    EXPECT_TRUE(near(at(canvas, 450, 300), kBlack));
    EXPECT_TRUE(near(at(canvas, 625, 275), kBlack));
}

}  // namespace
}  // namespace platform_test
