// Frame times, start-up and memory of the renderer on a scene the size of a busy game screen:
// 60 images (one a full-canvas background) and 10 texts, one of which changes every frame.
//
//   render_bench           prints every figure; the window figures need a display, e.g.
//                          xvfb-run -s "-screen 0 1280x1024x24" build/release/bench/render_bench
//   render_bench --child   (run by the above) opens the game's window on the scene, reports
//                          the moment of its first shown frame and plays for two seconds.

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/world.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/resources/picture.h"
#include "engine/resources/resources.h"
#include "engine/sdl/front_end.h"
#include "engine/sdl/game_window.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

extern char** environ;  // handed on to the child

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;
constexpr double kChildPlaySeconds = 2;

// Shows the frame number, so its text is drawn afresh every frame.
class FrameCounterLabel : public engine::Component {
    ENGINE_COMPONENT(FrameCounterLabel, engine::Component)
protected:
    void update() override {
        getComponent<engine::Text>()->text = "第 " + std::to_string(world()->frameCount()) + " 帧";
    }
};

const char* const kPictures[] = {
    "Image/UI/panel_large",         "Image/UI/button_pink",  "Image/UI/button_mint",
    "Image/UI/button_grey",         "Image/UI/icon_home",    "Image/UI/icon_settings",
    "Image/UI/icon_hint",           "Image/UI/heart",        "Image/UI/chapter_card",
    "Image/UI/chapter_card_locked", "Image/UI/lock",         "Image/UI/item_bar",
    "Image/UI/merge_slot",          "Image/UI/ribbon_title", "Image/UI/logo",
};

const char* const kTexts[] = {
    "爱情雨滴", "第一章 初次见面",          "设置",          "成就", "Love Drops", "下一关",
    "再玩一次", "提示：把道具拖到角色身上", "사랑의 물방울",
};

engine::GameObject* place(engine::World& world, engine::GameObject* canvas, const char* name,
                          engine::Vec2 screenCentre, engine::Vec2 size) {
    engine::GameObject* object = world.createObject(name, canvas);
    object->setLocalPosition({screenCentre.x - 540, 960 - screenCentre.y, 0});
    object->setSize(size);
    return object;
}

fs::path backgroundFile() {
    return fs::temp_directory_path() / "lovedrops-render-bench-background.png";
}

// A level's background is an opaque full-canvas picture; the data has none yet, so the parent
// draws one for its child and itself: bands of colour with a panel on top.
void makeBackgroundPicture() {
    engine::World world;
    engine::GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    for (int band = 0; band < 8; ++band)
        place(world, canvas, "Band", {540, 120.0f + band * 240}, {1080, 240})
            ->addComponent<engine::Image>()
            ->color = {0.9f - band * 0.05f, 0.75f, 0.6f + band * 0.04f, 1};
    place(world, canvas, "Panel", {540, 960}, {960, 1280})->addComponent<engine::Image>()->picture =
        engine::Resources::picture("Image/UI/panel_large");
    world.step(float(engine::Engine::kFixedStep));
    engine::renderToPng(world, backgroundFile());
}

void buildScene(engine::World& world, const fs::path& background) {
    engine::GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    place(world, canvas, "Background", {540, 960}, {1080, 1920})
        ->addComponent<engine::Image>()
        ->picture = engine::Picture::load(background);
    for (int i = 1; i < 60; ++i) {
        const engine::Vec2 centre{float(90 + (i * 137) % 900), float(120 + (i * 211) % 1680)};
        const float side = float(100 + (i * 37) % 200);
        engine::GameObject* object = place(world, canvas, "Picture", centre, {side, side});
        if (i % 7 == 0) object->setLocalEulerAngles({0, 0, float(i * 13 % 360)});
        auto* image = object->addComponent<engine::Image>();
        image->picture = engine::Resources::picture(kPictures[i % std::size(kPictures)]);
        if (i % 5 == 0) image->color = {1, 0.8f, 0.8f, 0.7f};
    }
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* object =
            place(world, canvas, "Label", {540, float(160 + i * 170)}, {900, 120});
        auto* label = object->addComponent<engine::Text>();
        label->fontSize = 36 + (i * 7) % 30;
        label->text = i < 9 ? kTexts[i] : "";
        if (i == 9) object->addComponent<FrameCounterLabel>();
    }
}

// A fresh engine whose store lives in a temporary folder, with the scene built.
struct BenchGame {
    BenchGame() : engine(options()) {
        buildScene(engine.world(), backgroundFile());
        engine.frame(float(engine::Engine::kFixedStep));
    }
    ~BenchGame() {
        std::error_code ignored;
        fs::remove(storePath(), ignored);
    }
    static fs::path storePath() {
        return fs::temp_directory_path() /
               ("lovedrops-render-bench-" + std::to_string(getpid()) + ".sqlite");
    }
    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.storePath = storePath();
        return o;
    }
    engine::Engine engine;
};

double medianMilliseconds(const std::function<void()>& frame) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    std::vector<double> times;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const Clock::time_point start = Clock::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void benchWindow(engine::GameWindow::Options::RendererChoice renderer, const char* which) {
    BenchGame game;
    engine::GameWindow::Options options;
    options.width = 540;
    options.height = 960;
    options.vsync = false;  // measure the work, not the display's refresh
    options.renderer = renderer;
    std::unique_ptr<engine::GameWindow> window = engine::GameWindow::open(options);
    if (!window) {
        std::printf("window frame: no display here (run under xvfb-run)\n");
        return;
    }
    const double median = medianMilliseconds([&] {
        game.engine.frame(float(engine::Engine::kFixedStep));
        window->present(game.engine.world());
    });
    std::printf("window 540x960, %s (\"%s\"): median frame %.2f ms (goal 3 ms)\n", which,
                window->rendererName().c_str(), median);
}

void benchSoftwareCanvas() {
    BenchGame game;
    engine::OffscreenCanvas canvas;
    const double median = medianMilliseconds([&] {
        game.engine.frame(float(engine::Engine::kFixedStep));
        canvas.draw(game.engine.world());
    });
    const auto& made = canvas.renderer()->textures().counts();
    std::printf(
        "software canvas 1080x1920: median frame %.2f ms (goal 15 ms); %lld picture "
        "uploads, %lld text drawings in %d frames\n",
        median, made.pictureUploads, made.textRasterizations, kWarmUpFrames + kMeasuredFrames + 1);
}

long long monotonicNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The peak resident memory of this process since it started, in kB (the kernel's VmHWM; the
// child's rusage would also count the parent's memory, which posix_spawn shares until exec).
long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
    return 0;
}

// The child: the game's own start-up path on the bench scene. It reports the moment of its
// first frame and how it was shown, "window" or "headless" (without a display), then its peak
// memory when it ends.
int runChild() {
    BenchGame game;
    engine::FrontEndOptions options;
    options.quitAfterSeconds = kChildPlaySeconds;
    const char* shownIn = "window";
    options.onFirstFrame = [&] {
        std::printf("%lld %s\n", monotonicNanoseconds(), shownIn);
        std::fflush(stdout);
    };
    if (!engine::runWindowed(game.engine, options)) {
        shownIn = "headless";
        engine::runHeadless(game.engine, options);
    }
    std::printf("%ld\n", peakResidentKilobytes());
    return 0;
}

// `renderDriver`: SDL_RENDER_DRIVER for the child, or null to leave the choice to the game.
void benchStartUpAndMemory(const char* renderDriver, const char* which) {
    int output[2];
    if (pipe(output) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    char childFlag[] = "--child";
    char* arguments[] = {const_cast<char*>(self.c_str()), childFlag, nullptr};

    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) variables.emplace_back(*v);
    if (renderDriver) variables.push_back(std::string("SDL_RENDER_DRIVER=") + renderDriver);
    std::vector<char*> environment;
    for (std::string& v : variables) environment.push_back(v.data());
    environment.push_back(nullptr);

    const long long spawnedAt = monotonicNanoseconds();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        std::printf("start-up: the child could not be started: %s\n", std::strerror(spawned));
        return;
    }
    std::string reported;
    char chunk[256];
    for (ssize_t n; (n = read(output[0], chunk, sizeof chunk)) > 0;)
        reported.append(chunk, size_t(n));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long firstFrameAt = 0;
    char shownIn[16] = "";
    long peakKilobytes = 0;
    const int fields =
        std::sscanf(reported.c_str(), "%lld %15s %ld", &firstFrameAt, shownIn, &peakKilobytes);
    if (fields >= 2)
        std::printf("%s (%s): start-up, process start to first frame: %.0f ms (goal 250 ms)\n",
                    which, shownIn, (firstFrameAt - spawnedAt) / 1e6);
    else
        std::printf("%s: the child showed no frame (exit status %d)\n", which, status);
    if (fields == 3)
        std::printf("%s: peak memory of a %.0f s run: %.1f MB (goal 100 MB)\n", which,
                    kChildPlaySeconds, peakKilobytes / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return runChild();
    makeBackgroundPicture();
    std::printf(
        "scene: 60 images (one full-canvas background), 10 texts (one changes every frame)\n");
    using Choice = engine::GameWindow::Options::RendererChoice;
    benchStartUpAndMemory(nullptr, "the game's window");
    benchStartUpAndMemory("opengl", "window on SDL's OpenGL renderer");
    benchWindow(Choice::Automatic, "the game's renderer");
    benchWindow(Choice::SdlDefault, "SDL's default renderer");
    benchSoftwareCanvas();
    std::printf("peak memory of this benchmark process: %.1f MB\n",
                peakResidentKilobytes() / 1024.0);
    std::error_code ignored;
    fs::remove(backgroundFile(), ignored);
    return 0;
}
