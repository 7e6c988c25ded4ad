// Engine benchmark: one frame step of a 2,000-object scene with 300 running tweens and 200
// waiting routines, the load of a 2,000-object scene file, the load of scene files of 2,000,
// 20,000 and 80,000 objects (time per object), and the unload of a loaded scene of 2,000 and of
// 8,000 objects (a scene load replacing it). Prints the median of each (and the best unload).
// Goals on one core: a frame step at most 100 us, the load at most 30 ms; the load and the
// unload grow in step with the objects (the time per object stays about the same).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/log/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPanels = 40;
constexpr int kObjectsPerPanel = 49;  // with the panels and the canvas: 2,001 objects
constexpr int kBigScenePanels = 160;  // 8,001 objects
constexpr int kTweens = 300;
constexpr int kRoutines = 200;

// A level script's typical routine: wait, do a little, wait again.
class Waiter : public engine::Component {
    ENGINE_COMPONENT(Waiter, engine::Component)
public:
    int ticks = 0;
    engine::Routine Wait() {
        for (;;) {
            co_await engine::WaitSeconds{0.75};
            ++ticks;
        }
    }
    static void bind(engine::Binder<Waiter>& b) { b.routine("Wait", &Waiter::Wait); }
};

// A scene like a level's: a canvas of panels, each with images of props and characters,
// some of them with a waiting routine.
std::string sceneJson(int panelCount = kPanels) {
    nlohmann::json panels = nlohmann::json::array();
    int routines = 0;
    for (int p = 0; p < panelCount; ++p) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < kObjectsPerPanel; ++i) {
            nlohmann::json components = nlohmann::json::array(
                {{{"type", "Image"}, {"color", {0.9, 0.5, 0.6, 1}}, {"hitTest", i % 3 == 0}}});
            if (routines < kRoutines && i % 10 == 0) {
                components.push_back({{"type", "Waiter"}});
                ++routines;
            }
            children.push_back({{"name", "prop" + std::to_string(i)},
                                {"position", {i * 20 - 480, p * 40 - 800}},
                                {"size", {120, 160}},
                                {"components", components}});
        }
        panels.push_back({{"name", "panel" + std::to_string(p)},
                          {"active", true},
                          {"components", {{{"type", "Group"}, {"alpha", 1.0}}}},
                          {"children", children}});
    }
    nlohmann::json scene = {
        {"objects",
         {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", panels}}}}};
    return scene.dump();
}

// `chains` chains of `depth` objects under a canvas, each object the only child of the one
// before: the deepest scenes a file may hold, where any step that costs per level shows.
std::string chainsJson(int chains, int depth) {
    std::string chain;
    for (int level = 0; level < depth; ++level) chain += R"({"name": "link", "children": [)";
    for (int level = 0; level < depth; ++level) chain += "]}";
    std::string scene = R"({"objects": [{"name": "Canvas", "children": [)";
    for (int i = 0; i < chains; ++i) scene += (i ? "," : "") + chain;
    return scene + "]}]}";
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Times (us) of unloading a loaded scene of the given file, one a run: the frame in which a
// load of an empty scene replaces it, with every object's components disabled and destroyed.
std::vector<double> unloadTimes(const std::string& json) {
    std::vector<double> unloads;
    for (int run = 0; run < 11; ++run) {
        engine::World world;
        world.setSceneBuilder([&json](const std::string& name, auto& roots) {
            if (name == "Empty") return true;
            engine::SceneFileResult built = engine::SceneFile::loadString(json, "bench.json");
            roots = std::move(built.roots);
            return built.ok();
        });
        world.loadScene("Level");
        world.step(1.0f / 60);
        for (Waiter* waiter : world.findObjectsOfType<Waiter>()) waiter->startRoutine("Wait");
        world.step(1.0f / 60);
        world.loadScene("Empty");
        auto start = Clock::now();
        world.step(1.0f / 60);
        unloads.push_back(microsecondsSince(start));
    }
    return unloads;
}

// The median time (us) of loading the file whole, its objects built and then dropped.
double loadTime(const std::string& json, int runs) {
    std::vector<double> loads;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        engine::SceneFileResult result = engine::SceneFile::loadString(json, "bench.json");
        loads.push_back(microsecondsSince(start));
        if (!result.ok()) std::fprintf(stderr, "bench scene: %s\n", result.errors[0].c_str());
    }
    return median(loads);
}

void printLoadPerObject() {
    for (int panels : {kPanels, 10 * kPanels, 40 * kPanels}) {
        const int objects = panels * (kObjectsPerPanel + 1) + 1;
        const double total = loadTime(sceneJson(panels), panels > kPanels ? 5 : 15);
        std::printf("scene file load (%d objects): %.1f ms, %.2f us per object\n", objects,
                    total / 1000, total / objects);
    }
    // One level below the canvas is taken by the chains' first links.
    const int depth = int(engine::SceneLoader::kMaxNesting) - 1;
    for (int wanted : {2'000, 20'000, 80'000}) {
        const int chains = (wanted + depth - 1) / depth;
        const int objects = chains * depth + 1;
        const double total = loadTime(chainsJson(chains, depth), wanted > 2'000 ? 5 : 15);
        std::printf("scene file load (%d objects in chains of %d): %.1f ms, %.2f us per object\n",
                    objects, depth, total / 1000, total / objects);
    }
}

void printUnload(const char* scene, const std::string& json) {
    const std::vector<double> times = unloadTimes(json);
    // The best run too: on a busy machine it is the steadier figure.
    std::printf("scene unload (%s): median %.2f ms, best %.2f ms\n", scene, median(times) / 1000,
                *std::min_element(times.begin(), times.end()) / 1000);
}

}  // namespace

int main() {
    engine::Log::setEchoToStderr(false);
    engine::registerEngineComponents();
    engine::Registry::add<Waiter>();
    const std::string json = sceneJson();

    std::vector<double> loads;
    for (int run = 0; run < 15; ++run) {
        auto start = Clock::now();
        engine::SceneFileResult result = engine::SceneFile::loadString(json, "bench.json");
        loads.push_back(microsecondsSince(start));
        if (!result.ok()) {
            std::fprintf(stderr, "bench scene failed to load: %s\n", result.errors[0].c_str());
            return 1;
        }
    }

    engine::World world;
    engine::TweenManager::install(world);
    engine::SceneFileResult result = engine::SceneFile::loadString(json, "bench.json");
    engine::GameObject* canvas = world.addRoot(std::move(result.roots.front()));
    for (Waiter* waiter : world.findObjectsOfType<Waiter>()) waiter->startRoutine("Wait");

    int tweens = 0;
    for (size_t p = 0; p < canvas->childCount() && tweens < kTweens; ++p)
        for (size_t i = 0; i < canvas->child(p)->childCount() && tweens < kTweens;
             i += 6, ++tweens) {
            engine::GameObject* prop = canvas->child(p)->child(i);
            engine::tween::moveLocal(prop, prop->localPosition() + engine::Vec3{200, 100, 0}, 2)
                .ease(engine::Ease::InOutCubic)
                .loops(-1);
        }

    std::vector<double> steps;
    for (int frame = 0; frame < 1200; ++frame) {
        auto start = Clock::now();
        world.step(1.0f / 60);
        if (frame >= 60) steps.push_back(microsecondsSince(start));  // after warming up
    }

    std::printf("scene: 2001 objects, %d running tweens, %zu waiting routines\n", tweens,
                world.scheduler().runningRoutineCount());
    std::printf("frame step median: %.1f us (goal <= 100 us)\n", median(steps));
    std::printf("scene file load median (2001 objects): %.2f ms (goal <= 30 ms)\n",
                median(loads) / 1000);
    printLoadPerObject();
    printUnload("2001 objects", json);
    printUnload("8001 objects", sceneJson(kBigScenePanels));
    return 0;
}
