#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/fonts.h"
#include "engine/render/letterbox.h"
#include "engine/render/line_breaking.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/text_fit.h"
#include "engine/render/text_raster.h"
#include "engine/resources/data_files.h"
#include "engine/resources/picture.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/unicode/utf8.h"
#include "tests/support/data_overlay.h"
#include "tests/support/largest_sdl_allocation.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = LOVEDROPS_SOURCE_DIR;

struct Rgb {
    int r, g, b;
};

// `over` drawn with `opacity` on top of `under`, as 8-bit channels.
Rgb blend(Rgb over, Rgb under, float opacity) {
    auto mix = [&](int a, int b) { return int(std::lround(a * opacity + b * (1 - opacity))); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

// The test's scratch folder and its picture fixtures, read by the engine as data in these
// folders of the data root (see DataOverlay).
const fs::path kScratchAsData = "render-test-scratch";
const fs::path kFixturesAsData = "render-test-fixtures";

// A screenshot saved in the scratch folder, read back through the engine's own picture decoder.
class Shot {
public:
    explicit Shot(const fs::path& file)
        : picture_(Picture::load(Resources::root() / kScratchAsData / file.filename())) {}

    bool valid() const { return picture_ && picture_->pixels().size() == size_t(1080 * 1920 * 4); }

    Rgb at(int x, int y) const {
        const uint8_t* p = &picture_->pixels()[(size_t(y) * 1080 + x) * 4];
        return {p[0], p[1], p[2]};
    }

    // Pixels in the screen rectangle [x0, x1) x [y0, y1) that differ from `background`.
    int countDiffering(int x0, int y0, int x1, int y1, Rgb background) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near(at(x, y), background, 0)) ++count;
        return count;
    }

    static bool near(Rgb a, Rgb b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

private:
    std::shared_ptr<Picture> picture_;
};

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 2) {
    if (Shot::near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << "," << actual.g << "," << actual.b << "), expected ("
           << expected.r << "," << expected.g << "," << expected.b << ")";
}

constexpr Rgb kBackground{26, 26, 26};  // 0.1 grey
constexpr Color kBackgroundColor{0.1f, 0.1f, 0.1f, 1};

// The fixture scene, laid out in screen coordinates (canvas units, y down) under a canvas.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        Resources::setRoot(kSourceDir / "data");  // the game's fonts
        Fonts::setPrimaryFace(FontFace::SimplifiedChinese);
        std::string pattern = (fs::temp_directory_path() / "lovedrops-render-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        test_support::DataOverlay::install(dir_, kScratchAsData);
        test_support::DataOverlay::install(kSourceDir / "tests/fixtures/render", kFixturesAsData);

        canvas_ = world_.createObject("Canvas");
        canvas_->addComponent<Canvas>();
        addImage(canvas_, "Background", {540, 960}, {1080, 1920})->color = kBackgroundColor;
    }

    void TearDown() override {
        DataFiles::setSource(nullptr);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    GameObject* place(GameObject* parent, const char* name, Vec2 screenCentre, Vec2 size) {
        GameObject* object = world_.createObject(name, parent);
        object->setLocalPosition({screenCentre.x - 540, 960 - screenCentre.y, 0});
        object->setSize(size);
        return object;
    }

    Image* addImage(GameObject* parent, const char* name, Vec2 screenCentre, Vec2 size) {
        return place(parent, name, screenCentre, size)->addComponent<Image>();
    }

    Text* addText(const char* name, const char* text, Vec2 screenCentre) {
        Text* label = place(canvas_, name, screenCentre, {600, 120})->addComponent<Text>();
        label->text = text;
        label->fontSize = 80;
        label->color = {1, 1, 1, 1};
        return label;
    }

    // A tinted two-tone picture at 0.625 opacity under a group of 0.8 (0.5 in all) around
    // (300, 400); a green square turned 45 degrees around (780, 400); a Chinese line around
    // (540, 1000) and a Korean one around (540, 1300), each in a 600 x 120 rectangle.
    void buildFixtureScene() {
        GameObject* group = place(canvas_, "Faded", {540, 960}, {1080, 1920});
        group->addComponent<Group>()->alpha = 0.8f;
        Image* tinted = addImage(group, "Tinted", {300, 400}, {400, 400});
        tinted->picture = Picture::load(Resources::root() / kFixturesAsData / "two_tone.png");
        tinted->color = {1, 0.5f, 0.25f, 0.625f};
        Image* turned = addImage(canvas_, "Turned", {780, 400}, {400, 400});
        turned->color = {0, 1, 0, 1};
        turned->gameObject().setLocalEulerAngles({0, 0, 45});
        addText("Chinese", "爱情雨滴", {540, 1000});
        addText("Korean", "사랑의 물방울", {540, 1300});
        world_.step(1 / 60.f);
    }

    fs::path shoot(const char* name) {
        const fs::path file = dir_ / name;
        EXPECT_TRUE(renderToPng(world_, file));
        return file;
    }

    World world_;
    GameObject* canvas_ = nullptr;
    fs::path dir_;
};

TEST_F(RenderTest, FixtureSceneDrawsTintOpacityRotationAndBothScripts) {
    buildFixtureScene();
    const Shot shot(shoot("fixture.png"));
    ASSERT_TRUE(shot.valid());

    EXPECT_TRUE(near(shot.at(10, 10), kBackground));
    // The picture's top half (200,200,200) and bottom half (40,120,200), tinted by
    // (1, 0.5, 0.25) and drawn at half opacity: the picture is upright and both multiply.
    EXPECT_TRUE(near(shot.at(300, 300), blend({200, 100, 50}, kBackground, 0.5f)));
    EXPECT_TRUE(near(shot.at(300, 500), blend({40, 60, 50}, kBackground, 0.5f)));
    EXPECT_TRUE(near(shot.at(95, 400), kBackground)) << "the rectangle ends at x = 100";

    // The turned square is a diamond: its top tip lies above where the square's edge was,
    // and the square's corner is bare.
    EXPECT_TRUE(near(shot.at(780, 400), {0, 255, 0}));
    EXPECT_TRUE(near(shot.at(780, 140), {0, 255, 0}));
    EXPECT_TRUE(near(shot.at(960, 580), kBackground));

    // Each line puts ink inside its rectangle and none around it.
    for (int centreY : {1000, 1300}) {
        EXPECT_GT(shot.countDiffering(240, centreY - 60, 840, centreY + 60, kBackground), 1500)
            << centreY;
        EXPECT_EQ(shot.countDiffering(0, centreY - 120, 1080, centreY - 70, kBackground), 0)
            << centreY;
        EXPECT_EQ(shot.countDiffering(0, centreY + 70, 1080, centreY + 120, kBackground), 0)
            << centreY;
    }
}

// A Tinter's colour multiplies into everything drawn of its object and below it; a held
// button darkens so.
TEST_F(RenderTest, TintersTintTheirObjectAndItsChildren) {
    Image* plate = addImage(canvas_, "Plate", {300, 400}, {400, 400});
    plate->color = {1, 1, 1, 1};
    auto* button = plate->gameObject().addComponent<Button>();
    // At its parent's centre: (540, 960) places a child at (0, 0) of its parent.
    Image* label = addImage(&plate->gameObject(), "Label", {540, 960}, {100, 100});
    label->color = {0, 1, 0, 1};
    Image* beside = addImage(canvas_, "Beside", {780, 400}, {200, 200});
    beside->color = {1, 1, 1, 1};
    button->setPressed(true);
    world_.step(1 / 60.f);
    const Shot shot(shoot("pressed.png"));
    ASSERT_TRUE(shot.valid());
    const auto shade = [](float channel) { return int(std::lround(channel * 255 * 0.78f)); };
    EXPECT_TRUE(near(shot.at(150, 250), {shade(1), shade(1), shade(1)}));
    EXPECT_TRUE(near(shot.at(300, 400), {0, shade(1), 0})) << "the button's label too";
    EXPECT_TRUE(near(shot.at(780, 400), {255, 255, 255})) << "nothing else";
}

TEST_F(RenderTest, SameSceneGivesIdenticalFiles) {
    buildFixtureScene();
    const std::string first = readBytes(shoot("first.png"));
    const std::string second = readBytes(shoot("second.png"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
}

// A screenshot that does not reach its file is a failure, never "written": a full device
// (the last bytes fail only when the file is closed), a folder, a FIFO nobody reads (which
// must not block), a missing folder.
TEST_F(RenderTest, AScreenshotThatCannotBeWrittenIsAFailure) {
    buildFixtureScene();
    const fs::path fifo = dir_ / "fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& file : {fs::path("/dev/full"), dir_, fifo, dir_ / "missing" / "a.png"}) {
        Log::clearCaptured();
        EXPECT_FALSE(renderToPng(world_, file)) << file;
        EXPECT_TRUE(Log::contains("screenshot " + file.string() + " cannot be written")) << file;
        EXPECT_FALSE(Log::contains("written to")) << file;
    }
}

TEST_F(RenderTest, CharactersMissingFromThePrimaryFaceComeFromTheOthers) {
    // The Korean face has no Chinese characters and the Chinese one no Hangul; with either
    // primary, each line must come out as its own face draws it, not as missing-glyph boxes.
    buildFixtureScene();
    const std::string chinesePrimary = readBytes(shoot("sc.png"));
    Fonts::setPrimaryFace(FontFace::Korean);
    const std::string koreanPrimary = readBytes(shoot("kr.png"));
    ASSERT_FALSE(chinesePrimary.empty());
    EXPECT_TRUE(chinesePrimary == koreanPrimary);
}

TEST_F(RenderTest, DrawsShownObjectsInHierarchyOrderThroughTheirTransforms) {
    addImage(canvas_, "Under", {200, 200}, {200, 200})->color = {1, 0, 0, 1};
    addImage(canvas_, "Over", {250, 200}, {200, 200})->color = {0, 0, 1, 1};
    addImage(canvas_, "Hidden", {200, 200}, {200, 200})->gameObject().setActive(false);
    GameObject* hiddenParent = place(canvas_, "HiddenParent", {540, 960}, {10, 10});
    addImage(hiddenParent, "UnderHidden", {200, 200}, {200, 200});
    hiddenParent->setActive(false);
    Image* disabled = addImage(canvas_, "Disabled", {200, 200}, {200, 200});
    disabled->setEnabled(false);

    // 100 x 100 scaled to 300 x 50 around (700, 200); pivot at its left edge.
    GameObject* stretched = place(canvas_, "Stretched", {600, 200}, {100, 100});
    stretched->setPivot({0, 0.5f});
    stretched->setLocalScale({3, 0.5f, 1});
    stretched->addComponent<Image>()->color = {1, 1, 0, 1};
    // 200 x 200 tipped 60 degrees about x shows as 200 x 100.
    GameObject* tipped = place(canvas_, "Tipped", {300, 700}, {200, 200});
    tipped->setLocalEulerAngles({60, 0, 0});
    tipped->addComponent<Image>()->color = {0, 1, 1, 1};
    world_.step(1 / 60.f);

    const Shot shot(shoot("order.png"));
    ASSERT_TRUE(shot.valid());
    EXPECT_TRUE(near(shot.at(120, 200), {255, 0, 0}));
    EXPECT_TRUE(near(shot.at(250, 200), {0, 0, 255})) << "a later sibling draws on top";
    EXPECT_TRUE(near(shot.at(700, 200), {255, 255, 0}));
    EXPECT_TRUE(near(shot.at(890, 200), {255, 255, 0}));
    EXPECT_TRUE(near(shot.at(910, 200), kBackground));
    EXPECT_TRUE(near(shot.at(700, 170), kBackground));
    EXPECT_TRUE(near(shot.at(595, 200), kBackground));
    EXPECT_TRUE(near(shot.at(300, 745), {0, 255, 255}));
    EXPECT_TRUE(near(shot.at(300, 760), kBackground));
    EXPECT_TRUE(near(shot.at(395, 700), {0, 255, 255}));
}

TEST_F(RenderTest, TextsAreDrawnAgainOnlyWhenTheyChange) {
    buildFixtureScene();
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.valid());
    const TextureCache::Counts& made = canvas.renderer()->textures().counts();
    canvas.draw(world_);
    EXPECT_EQ(made.pictureUploads, 1);
    EXPECT_EQ(made.textRasterizations, 2);

    canvas.draw(world_);
    Text* chinese = world_.find("Chinese")->getComponent<Text>();
    chinese->color = {1, 0, 0, 0.5f};  // colour and opacity are applied at draw time
    canvas.draw(world_);
    EXPECT_EQ(made.pictureUploads, 1);
    EXPECT_EQ(made.textRasterizations, 2);

    chinese->text = "下一关";
    canvas.draw(world_);
    chinese->bold = true;
    canvas.draw(world_);
    Fonts::setPrimaryFace(FontFace::TraditionalChinese);
    canvas.draw(world_);
    EXPECT_EQ(made.textRasterizations, 2 + 1 + 1 + 2);
}

TEST_F(RenderTest, AKeptCanvasShowsEveryChangeOnTheNextFrame) {
    // The software renderer keeps each object's drawn quad; moving, tinting or hiding an
    // object must still show at once.
    buildFixtureScene();
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.valid());
    canvas.draw(world_);

    GameObject* turned = world_.find("Turned");
    turned->setLocalPosition(turned->localPosition() + Vec3{-400, -1100, 0});  // to (380, 1500)
    world_.find("Tinted")->getComponent<Image>()->color = {0, 1, 0, 1};
    world_.find("Korean")->setActive(false);
    canvas.draw(world_);
    ASSERT_TRUE(canvas.savePng(dir_ / "changed.png"));

    const Shot shot(dir_ / "changed.png");
    ASSERT_TRUE(shot.valid());
    EXPECT_TRUE(near(shot.at(780, 400), kBackground));
    EXPECT_TRUE(near(shot.at(380, 1500), {0, 255, 0}));
    EXPECT_TRUE(near(shot.at(380, 1240), {0, 255, 0}));
    EXPECT_TRUE(near(shot.at(300, 300), blend({0, 200, 0}, kBackground, 0.8f)));
    // The hidden Korean line is gone (right of the square, which now covers its left end).
    EXPECT_EQ(shot.countDiffering(600, 1240, 1080, 1360, kBackground), 0);
}

TEST_F(RenderTest, PicturesDecodedOnWorkersDrawTheSamePixelsAsOnTheLoop) {
    // The start screen's opaque background (24-bit, converted on the worker) and the
    // see-through two-tone fixture, shown for the first time in the same frame, and a picture
    // whose bytes do not decode: the worker hands it back, and the loop logs it and draws nothing.
    buildFixtureScene();
    addImage(canvas_, "Background picture", {540, 1600}, {540, 480})->picture =
        Picture::load(kSourceDir / "data/Image/Backgrounds/bg_start.png");
    const fs::path broken = dir_ / "broken.png";
    {
        std::string bytes = readBytes(kSourceDir / "tests/fixtures/render/two_tone.png");
        std::ofstream(broken, std::ios::binary) << bytes.substr(0, 40);  // header, then nothing
    }
    addImage(canvas_, "Broken", {540, 1800}, {100, 100})->picture =
        Picture::load(Resources::root() / kScratchAsData / broken.filename());

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    {
        Renderer onWorkers(software);
        onWorkers.decodePicturesOnWorkers(3);
        onWorkers.draw(world_, Letterbox{});
        onWorkers.draw(world_, Letterbox{});  // the second frame makes nothing again
        EXPECT_EQ(onWorkers.textures().counts().pictureUploads, 3);
    }
    ASSERT_EQ(IMG_SavePNG(surface, (dir_ / "workers.png").string().c_str()), 0);
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    EXPECT_TRUE(Log::contains("broken.png cannot be decoded"));

    EXPECT_EQ(readBytes(dir_ / "workers.png"), readBytes(shoot("loop.png")));
}

struct LetterboxCase {
    const char* shape;
    int width, height;
    float scale, left, top;
};

TEST(LetterboxTest, FitsTheCanvasCentredInAnyWindow) {
    const LetterboxCase cases[] = {
        {"exact half", 540, 960, 0.5f, 0, 0},
        {"wide", 1920, 1080, 0.5625f, 656.25f, 0},
        {"tall", 1080, 2400, 1, 0, 240},
        {"canvas", 1080, 1920, 1, 0, 0},
    };
    for (const LetterboxCase& c : cases) {
        const Letterbox box = Letterbox::fit(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.shape;
        EXPECT_FLOAT_EQ(box.left, c.left) << c.shape;
        EXPECT_FLOAT_EQ(box.top, c.top) << c.shape;
        // The window's centre is the canvas's centre, and the mapping goes both ways.
        const Vec2 centre = box.toCanvas({c.width / 2.0f, c.height / 2.0f});
        EXPECT_FLOAT_EQ(centre.x, 540) << c.shape;
        EXPECT_FLOAT_EQ(centre.y, 960) << c.shape;
        const Vec2 back = box.toPixels(box.toCanvas({10, 20}));
        EXPECT_NEAR(back.x, 10, 1e-3) << c.shape;
        EXPECT_NEAR(back.y, 20, 1e-3) << c.shape;
    }
}

TEST(LetterboxTest, PointsOnTheBarsAreOffTheCanvasAndClampToItsEdge) {
    const Letterbox wide = Letterbox::fit(1920, 1080);
    const Vec2 onLeftBar = wide.toCanvas({100, 500});
    EXPECT_FALSE(Letterbox::onCanvas(onLeftBar));
    EXPECT_EQ(Letterbox::clampToCanvas(onLeftBar).x, 0);
    EXPECT_TRUE(Letterbox::onCanvas(wide.toCanvas({960, 0})));
    EXPECT_TRUE(Letterbox::onCanvas(wide.toCanvas({1263.75f, 1080})));  // bottom-right corner

    const Letterbox tall = Letterbox::fit(1080, 2400);
    const Vec2 onBottomBar = tall.toCanvas({500, 2300});
    EXPECT_FALSE(Letterbox::onCanvas(onBottomBar));
    const Vec2 clamped = Letterbox::clampToCanvas(onBottomBar);
    EXPECT_FLOAT_EQ(clamped.x, 500);
    EXPECT_FLOAT_EQ(clamped.y, 1920);
    EXPECT_FALSE(Letterbox::onCanvas(tall.toCanvas({500, 100})));
}

// Every character is 10 pixels wide.
float tenEach(std::u32string_view text) {
    return 10.0f * text.size();
}

std::vector<std::string> linesOf(const char* text, std::optional<float> maxWidth) {
    std::vector<std::string> lines;
    for (const std::u32string& line :
         breakLines(decodeUtf8(text, Utf8Form::Lenient), maxWidth, tenEach))
        lines.push_back(encodeUtf8(line));
    return lines;
}

struct BreakCase {
    const char* text;
    std::optional<float> maxWidth;
    std::vector<std::string> lines;
};

TEST(LineBreakingTest, BreaksWhereEachScriptAllows) {
    const BreakCase cases[] = {
        {"hello world foo", 100, {"hello", "world foo"}},
        {"aaa bbb", 50, {"aaa", "bbb"}},                         // the space at the break goes
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},          // a word wider than a line
        {"爱情雨滴，下一关", 40, {"爱情雨", "滴，下", "一关"}},  // no line starts with "，"
        {"他说「你好」", 30, {"他说", "「你", "好」"}},          // nor ends with "「"
        {"Love爱情", 40, {"Love", "爱情"}},
        {"사랑의 물방울", 30, {"사랑의", "물방울"}},
        {"사랑의 물방울", 50, {"사랑의", "물방울"}},     // Korean breaks at spaces only
        {"チャプター選択", 40, {"チャプ", "ター選択"}},  // nor before small kana or "ー"
        {"はじめよう", 40, {"はじめ", "よう"}},          // no lone last character
        {"ab cd e", 50, {"ab", "cd e"}},
        {"one\r\ntwo\n\nthree", std::nullopt, {"one", "two", "", "three"}},
        {"no wrap at all here  ", std::nullopt, {"no wrap at all here"}},
        {"", 100, {""}},
    };
    for (const BreakCase& c : cases) EXPECT_EQ(linesOf(c.text, c.maxWidth), c.lines) << c.text;
}

// A label too large for its box: drawn as it is, it overflows; shrinking finds the largest size
// that fits, never below half; a text that fits keeps its size.
TEST_F(RenderTest, ShrinkToFitTakesTheLargestSizeThatFits) {
    const Vec2 box{300, 70};
    const TextFit asIs = fitText("チャプター選択", 52, true, false, box, false);
    EXPECT_FALSE(asIs.fits);
    EXPECT_EQ(asIs.fontSize, 52);
    const TextFit shrunk = fitText("チャプター選択", 52, true, false, box, true);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.fontSize, 52);
    EXPECT_GE(shrunk.fontSize, 26);
    EXPECT_FALSE(fitText("チャプター選択", shrunk.fontSize + 2, true, false, box, false).fits);
    EXPECT_EQ(fitText("Hi", 52, true, false, {300, 100}, true).fontSize, 52);
    const TextFit tooLong = fitText(std::string(200, 'W'), 52, false, false, box, true);
    EXPECT_FALSE(tooLong.fits);
    EXPECT_EQ(tooLong.fontSize, 26);
}

// A label drawn through a renderer at a shrunk size lands inside its rectangle.
TEST_F(RenderTest, AShrunkLabelIsDrawnInsideItsRectangle) {
    Text* label = addText("Label", "WWWWWWWWWW", {540, 960});  // 80 px: wider than 600
    label->wrap = false;
    label->shrinkToFit = true;
    label->padding = 20;
    world_.step(1 / 60.f);
    const Shot shot(shoot("shrunk.png"));
    ASSERT_TRUE(shot.valid());
    // The 600 x 120 rectangle spans x 240..840; the text stays 20 inside it, and shows.
    EXPECT_GT(shot.countDiffering(260, 900, 820, 1020, kBackground), 1500);
    EXPECT_EQ(shot.countDiffering(0, 900, 258, 1020, kBackground), 0);
    EXPECT_EQ(shot.countDiffering(822, 900, 1080, 1020, kBackground), 0);
}

TEST_F(RenderTest, AnOutlinedLabelHasARimOfItsColourAroundEveryGlyph) {
    Text* label = addText("Label", "I", {540, 960});
    const Shot plain(shoot("plain.png"));
    label->outlineWidth = 6;
    label->outlineColor = {1, 0, 0, 1};
    world_.step(1 / 60.f);
    const Shot outlined(shoot("outlined.png"));
    ASSERT_TRUE(plain.valid() && outlined.valid());
    // The glyph is still white; beside it, where the plain label shows the background, the
    // outlined one shows its rim; farther out the background again.
    int rim = 0, beyond = 0, glyph = 0;
    for (int y = 900; y < 1020; ++y)
        for (int x = 440; x < 640; ++x) {
            const bool plainShowsGlyph = !near(plain.at(x, y), kBackground);
            if (plainShowsGlyph && near(outlined.at(x, y), {255, 255, 255})) ++glyph;
            if (!plainShowsGlyph && near(outlined.at(x, y), {255, 0, 0})) ++rim;
            if (near(outlined.at(x, y), kBackground)) ++beyond;
        }
    EXPECT_GT(glyph, 200);
    EXPECT_GT(rim, 300);  // 6 px on both sides of a stroke at least 70 px long
    EXPECT_GT(beyond, 10000);
}

// 100 KB of words: far longer than any text the game has.
std::string hundredKilobytesOfText() {
    const std::string sentence = "Love drops fall on the umbrella, and the umbrella smiles. ";
    std::string text;
    while (text.size() < 100 * 1024) text += sentence;
    return text;
}

struct BoundedTextCase {
    const char* what;
    std::string text;
    TextStyle style;
    const char* overLimit;  // how it is drawn, as said in the log
};

// Without bounds, such texts took gigabytes: a raster as large as all their lines, and a glyph
// surface as wide as each. Now what is drawn stays within the raster limits.
TEST_F(RenderTest, TextsBeyondTheBoundsAreDrawnCutWithinTheRasterLimits) {
    TextStyle wrapped;
    wrapped.pixelSize = 120;
    wrapped.wrapWidth = 2000;  // 4096 characters make some 120 lines, 20,000 pixels down
    TextStyle huge;
    huge.pixelSize = 5000;
    TextStyle millionPixels;
    millionPixels.pixelSize = 1'000'000;
    const BoundedTextCase cases[] = {
        {"100 KB wrapped", hundredKilobytesOfText(), wrapped, "drawn to its first"},
        {"100 KB on one line", hundredKilobytesOfText(), TextStyle{}, "not drawn"},
        {"two letters 5000 px high", "Hi", huge, "not drawn"},
        {"a font of a million pixels", "Hi", millionPixels, "not drawn"},
    };
    constexpr size_t kMostRasterBytes = size_t(kMostTextPixels) * 4;
    for (const BoundedTextCase& c : cases) {
        test_support::LargestSdlAllocation allocation;
        std::string overLimit;
        const SurfacePtr raster = rasterizeText(c.text, c.style, &overLimit);
        const bool drawn = raster != nullptr;
        EXPECT_EQ(drawn, std::string_view(c.overLimit) != "not drawn") << c.what;
        if (drawn) {
            EXPECT_LE(raster->w, kLargestTextSide) << c.what;
            EXPECT_LE(raster->h, kLargestTextSide) << c.what;
            EXPECT_LE(int64_t(raster->w) * raster->h, kMostTextPixels) << c.what;
            EXPECT_GT(raster->h, kLargestTextSide / 2) << c.what << ": as many lines as fit";
        }
        EXPECT_LE(allocation.bytes(), drawn ? kMostRasterBytes : 1 << 20) << c.what;
        EXPECT_NE(overLimit.find(c.overLimit), std::string::npos) << c.what << ": " << overLimit;
    }
}

// Drawn on a canvas, such a label is named in the log once, not every frame.
TEST_F(RenderTest, ALabelBeyondTheBoundsIsNamedInTheLogAndDrawnCut) {
    Text* label = addText("LongLabel", "", {540, 960});
    label->gameObject().setSize({900, 1600});
    label->fontSize = 40;
    label->text = hundredKilobytesOfText();
    world_.step(1 / 60.f);
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.valid());
    Log::clearCaptured();
    {
        test_support::LargestSdlAllocation allocation;
        canvas.draw(world_);
        canvas.draw(world_);
        EXPECT_LE(allocation.bytes(), size_t(kMostTextPixels) * 4);
    }
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::contains("text of label Canvas/LongLabel is too large (102428 characters"));
    EXPECT_TRUE(Log::contains("more than 4096: drawn from its first ones)"));
    const Shot shot(shoot("long.png"));
    ASSERT_TRUE(shot.valid());
    EXPECT_GT(shot.countDiffering(90, 160, 990, 1760, kBackground), 10000);
}

struct BrokenFontCase {
    const char* what;
    std::string bytes;
    const char* logged;  // after the file's name
};

// A font file that cannot be opened is named in the log, and its face draws nothing.
TEST_F(RenderTest, AFontThatCannotBeOpenedIsNamed) {
    std::ifstream real(kSourceDir / "data/fonts/LoveDrops-SC.otf", std::ios::binary);
    std::string start(1000, '\0');
    real.read(start.data(), std::streamsize(start.size()));
    const BrokenFontCase cases[] = {
        {"garbage", "not a font at all", " cannot be opened: "},
        {"empty", "", " is empty"},
        {"cut short", start, " cannot be opened: "},
    };
    fs::create_directories(dir_ / "fonts");
    for (const BrokenFontCase& c : cases) {
        std::ofstream(dir_ / "fonts/LoveDrops-SC.otf", std::ios::binary) << c.bytes;
        Resources::setRoot(kSourceDir / "data");
        Fonts::font(FontFace::SimplifiedChinese, 40, false);
        Resources::setRoot(dir_);  // another root: the fonts are read again
        Log::clearCaptured();
        EXPECT_EQ(Fonts::font(FontFace::SimplifiedChinese, 40, false), nullptr) << c.what;
        EXPECT_EQ(Log::errorCount(), 1u) << c.what;
        EXPECT_TRUE(Log::contains("font " + (dir_ / "fonts/LoveDrops-SC.otf").string() + c.logged))
            << c.what;
    }
    Resources::setRoot(kSourceDir / "data");
}

}  // namespace
}  // namespace engine
