#include "game/soak/soak.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/store/store.h"
#include "engine/system/system_services.h"
#include "game/base/constant.h"
#include "game/core/ui_game_manager.h"
#include "game/explore/state_digest.h"
#include "game/scenario/play_state.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scene_query.h"
#include "game/soak/crash_note.h"
#include "game/soak/error_tally.h"
#include "game/soak/memory_use.h"
#include "game/soak/monkey.h"

namespace game {
namespace {

// A level is left for the next one after this long, replays included (frames: 10 s to 60 s,
// so that a run passes every level of its list about twice where it can).
constexpr long long kMinLevelFrames = 600, kMaxLevelFrames = 3600;
// A screen without a level (the start screen, level selection, an opening) is left for the
// next level after this long (frames, 10 s); a result panel's buttons are tried again after
// it, should the first lead nowhere.
constexpr long long kScreenFrames = 600;
// A shown result panel is looked at for 1 to 5 s (frames) before a button of it is tapped;
// the monkey plays on it meanwhile.
constexpr int kMinPanelFrames = 60, kPanelFrameSpread = 240;
// The screen is drawn this often, as a player would see it (frames, 1 s): headless play
// alone never decodes a picture nor lays out a text.
constexpr long long kDrawFrames = 60;
// Resident memory is sampled this often for its peak (frames).
constexpr long long kMemorySampleFrames = 600;

std::vector<int> everyLevel() {
    std::vector<int> levels{Constant::TutorialLevel};
    for (int level = 1; level <= Constant::MaxLevel; ++level) levels.push_back(level);
    return levels;
}

// Where the player is: a scene, and the level when it is the play scene.
struct Place {
    std::string scene;
    int level = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

struct Figures {
    long long games = 0;
    std::set<int> levelsVisited;
    std::map<std::string, long long> endings;  // "success" / "failure" panels shown
    std::set<std::string> namedEndings;
    std::map<Monkey::Move, long long> moves;
    std::set<std::string> screens;  // "StartGame:ChoicePanel": panels seen shown, by scene
    long long pagesOpened = 0;      // web pages the game asked to open
    long long jumps = 0;            // levels started by `play N` (stuck, or off the list)
    long long failedPlays = 0;      // `play N` that did not bring the level up
    std::string firstFailedPlay;    // the first one's complaint
    double warmMb = 0, endMb = 0, peakMb = 0;
    double warmHeapMb = 0, endHeapMb = 0;  // allocated, as the allocator counts it
    long long warmFrame = -1;
};

const char* moveName(Monkey::Move move) {
    switch (move) {
        case Monkey::Move::LevelAction:
            return "level actions";
        case Monkey::Move::TapObject:
            return "object taps";
        case Monkey::Move::TapAnywhere:
            return "taps anywhere";
        case Monkey::Move::Drag:
            return "drags";
        case Monkey::Move::Back:
            return "back keys";
        case Monkey::Move::Wait:
            return "waits";
    }
    return "?";
}

class SoakRun {
public:
    explicit SoakRun(const SoakOptions& options)
        : options_(options),
          levels_(options.levels.empty() ? everyLevel() : options.levels),
          random_(options.scenario.randomSeed),
          errors_([this] { return frame(); }) {
        // One level a pass (twice over the list where the frames allow).
        levelFrames_ = std::clamp(options.frames / (2 * (long long)levels_.size()), kMinLevelFrames,
                                  kMaxLevelFrames);
    }

    void run();
    int report(std::ostream& out, double seconds) const;
    long long frame() const {
        return framesOfEndedGames_ +
               (session_ ? session_->runner().driver().world().frameCount() : 0);
    }

private:
    void newGame();
    void endGame();
    Place place() const;
    // `play N` of the next level of the list.
    void jump();
    void playLevel(int level);
    // Keeps the figures up to date after a turn.
    void look();
    void sampleMemory();
    double memoryWithoutTextures();
    void takeWarmFigures();

    const SoakOptions& options_;
    const std::vector<int> levels_;
    std::mt19937 random_;
    ErrorTally errors_;
    long long levelFrames_ = kMaxLevelFrames;
    std::unique_ptr<LevelSession> session_;
    std::unique_ptr<Monkey> monkey_;
    std::unique_ptr<engine::OffscreenCanvas> canvas_;
    long long framesOfEndedGames_ = 0;
    size_t nextLevel_ = 0;
    int warmLevel_ = 0;  // the level played when the warm-up figures were taken
    Place place_;
    long long placeSince_ = 0;
    std::string panel_ = "none";
    long long panelButtonAt_ = 0;
    long long nextMemorySample_ = 0, nextDraw_ = 0;
    Figures figures_;
};

void SoakRun::newGame() {
    session_ = std::make_unique<LevelSession>(options_.scenario, levels_.front());
    monkey_ = std::make_unique<Monkey>(*session_, random_);
    canvas_ = std::make_unique<engine::OffscreenCanvas>();
    // The promoted games' pages are outside addresses: the soak counts them, opens nothing.
    engine::System::setUrlOpener([this](const std::string&) { ++figures_.pagesOpened; });
    ++figures_.games;
    place_ = {};
    panel_ = "none";
    jump();
}

void SoakRun::endGame() {
    for (const std::string& key : engine::Store::instance().keys())
        if (isEndingKey(key)) figures_.namedEndings.insert(key);
    framesOfEndedGames_ = frame();
    canvas_.reset();
    monkey_.reset();
    session_.reset();
}

Place SoakRun::place() const {
    engine::World& world = session_->runner().driver().world();
    Place now{world.activeSceneName(), 0};
    const UIGameManager* controller = UIGameManager::Instance.get();
    if (now.scene == Constant::StageHallScene && controller) now.level = controller->currentLevel;
    return now;
}

void SoakRun::jump() {
    playLevel(levels_[nextLevel_++ % levels_.size()]);
}

void SoakRun::playLevel(int level) {
    ++figures_.jumps;
    // A chapter as by someone who has done the tutorial; the tutorial as it comes.
    std::string lines = "play " + std::to_string(level);
    if (level != Constant::TutorialLevel) lines = "store ZQTutorial 1\n" + lines;
    for (const ScenarioCommand& command : parseScenario(lines).commands)
        if (ScenarioRunner::Outcome problem = session_->runner().perform(command)) {
            if (figures_.failedPlays++ == 0)
                figures_.firstFailedPlay =
                    "frame " + std::to_string(frame()) + ": " + command.text + ": " + *problem;
        }
    placeSince_ = frame();
    // Warmed up once every level of the list has been played (each scene and picture loaded
    // once), or half the frames played: the figures are taken just after `play N`, and those
    // at the end after playing the same level again, so that both see the same scenes.
    if (figures_.warmFrame < 0 &&
        (figures_.levelsVisited.size() == levels_.size() || frame() >= options_.frames / 2)) {
        warmLevel_ = level;
        takeWarmFigures();
    }
}

double SoakRun::memoryWithoutTextures() {
    // The canvas keeps the textures of its last kFramesKept draws, which at a draw a second
    // span two minutes: a window drawing every frame keeps two seconds' worth. Figures
    // compared across the run are taken without them, and without the free heap the
    // allocator keeps (the textures' megabytes, freed, stay with the process otherwise).
    if (canvas_) canvas_ = std::make_unique<engine::OffscreenCanvas>();
    malloc_trim(0);
    return residentMegabytes();
}

void SoakRun::takeWarmFigures() {
    figures_.warmFrame = frame();
    figures_.warmMb = memoryWithoutTextures();
    figures_.warmHeapMb = heapInUseMegabytes();
}

void SoakRun::sampleMemory() {
    const double megabytes = residentMegabytes();
    figures_.peakMb = std::max(figures_.peakMb, megabytes);
    figures_.endMb = megabytes;
}

void SoakRun::look() {
    const long long now = frame();
    const Place here = place();
    if (!(here == place_)) {
        place_ = here, placeSince_ = now;
        // A window drawing every frame has let the last place's textures go two seconds on.
        canvas_ = std::make_unique<engine::OffscreenCanvas>();
        if (here.level != 0) figures_.levelsVisited.insert(here.level);
    }
    // Which screens the monkey got to: the panels (level selection, settings, galleries,
    // hints, the result panels and the closing one).
    engine::World& world = session_->runner().driver().world();
    forEachObject(world, [&](engine::GameObject& object) {
        const std::string& name = object.name();
        if ((name.ends_with("Panel") || name == "Success" || name == "Failed" || name == "Over") &&
            isShown(object))
            figures_.screens.insert(world.activeSceneName() + ":" + name);
    });
    const std::string panel = shownPanel();
    if (panel != panel_) {
        if (panel == "success" || panel == "failure") {
            ++figures_.endings[panel];
            panelButtonAt_ = now + kMinPanelFrames +
                             std::uniform_int_distribution<int>(0, kPanelFrameSpread)(random_);
        }
        panel_ = panel;
    }
}

void SoakRun::run() {
    while (frame() < options_.frames) {
        if (!session_) newGame();
        ++figures_.moves[monkey_->turn()];
        if (engine::System::quitRequested()) {
            endGame();  // the back key twice: the player starts the game again
            continue;
        }
        look();
        const long long now = frame();
        const bool inListedLevel = place_.level != 0 && std::find(levels_.begin(), levels_.end(),
                                                                  place_.level) != levels_.end();
        // A level's time counts from its start, replays through the result panel included.
        if ((place_.level != 0 && !inListedLevel) ||
            now - placeSince_ > (place_.level != 0 ? levelFrames_ : kScreenFrames)) {
            jump();
        } else if (panel_ != "none" && now >= panelButtonAt_) {
            monkey_->tapResultButton();
            panelButtonAt_ = now + kScreenFrames;  // and again, should it lead nowhere
        }
        if (now >= nextDraw_) {
            canvas_->draw(session_->runner().driver().world());
            nextDraw_ = now + kDrawFrames;
        }
        if (now >= nextMemorySample_) sampleMemory(), nextMemorySample_ = now + kMemorySampleFrames;
    }
    if (!session_) newGame();
    if (figures_.warmFrame < 0)
        takeWarmFigures();
    else
        playLevel(warmLevel_);
    sampleMemory();
    figures_.endMb = memoryWithoutTextures();
    figures_.endHeapMb = heapInUseMegabytes();
    if (session_) endGame();
}

int SoakRun::report(std::ostream& out, double seconds) const {
    const long long frames = frame();
    const double growth = figures_.endMb - figures_.warmMb;
    char memory[300];
    std::snprintf(memory, sizeof memory,
                  "RSS %.1f MB after warm-up (frame %lld), %.1f MB at the end (%+.1f MB), "
                  "peak %.1f MB, heap in use %.1f MB to %.1f MB (%+.2f MB)",
                  figures_.warmMb, figures_.warmFrame, figures_.endMb, growth, figures_.peakMb,
                  figures_.warmHeapMb, figures_.endHeapMb,
                  figures_.endHeapMb - figures_.warmHeapMb);
    auto count = [&](const char* panel) {
        auto found = figures_.endings.find(panel);
        return found == figures_.endings.end() ? 0LL : found->second;
    };
    out << "soak: seed " << options_.scenario.randomSeed << ", " << frames << " frames, "
        << figures_.games << " games, levels visited " << figures_.levelsVisited.size() << "/"
        << levels_.size() << ", endings " << count("success") + count("failure") << " (success "
        << count("success") << ", failure " << count("failure") << "; named "
        << figures_.namedEndings.size() << "), error lines " << errors_.total() << " ("
        << errors_.unexpected() << " unexpected, " << errors_.lines().size() << " distinct), "
        << memory << ", " << long(seconds) << " s, " << long(double(frames) / seconds)
        << " frames/s\n";
    out << "soak: moves:";
    for (const auto& [move, times] : figures_.moves) out << " " << moveName(move) << " " << times;
    out << "; levels started by play " << figures_.jumps << "; web pages asked for "
        << figures_.pagesOpened << "\n";
    out << "soak: screens shown:";
    for (const std::string& screen : figures_.screens) out << " " << screen;
    out << "\n";
    for (const auto& [line, entry] : errors_.lines())
        out << "soak: error x" << entry.count << " (first at frame " << entry.firstFrame << ")"
            << (entry.expected ? " [expected]" : "") << ": " << line << "\n";
    if (errors_.othersCount() > 0)
        out << "soak: " << errors_.othersCount() << " more error lines beyond "
            << ErrorTally::kMaxDistinct << " distinct ones\n";
    bool failed = false;
    if (figures_.failedPlays > 0) {
        out << "soak: FAILED: " << figures_.failedPlays << " levels did not come up; the first at "
            << figures_.firstFailedPlay << "\n";
        failed = true;
    }
    if (errors_.unexpected() > 0) {
        out << "soak: FAILED: " << errors_.unexpected() << " unexpected error lines\n";
        failed = true;
    }
    const double heapGrowth = figures_.endHeapMb - figures_.warmHeapMb;
    if (options_.maxGrowthMb >= 0 && heapGrowth > options_.maxGrowthMb) {
        out << "soak: FAILED: the heap in use grew " << heapGrowth
            << " MB after warm-up, more than " << options_.maxGrowthMb << " MB\n";
        failed = true;
    }
    return failed ? kSoakFindings : kSoakClean;
}

}  // namespace

int soak(const SoakOptions& options, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    SoakRun run(options);
    noteCrashFrame([&run] { return run.frame(); }, options.scenario.randomSeed);
    run.run();
    forgetCrashNote();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const int status = run.report(out, std::max(elapsed.count(), 1e-3));
    return status;
}

}  // namespace game
