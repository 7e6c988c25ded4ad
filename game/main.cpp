// Love Drops: starts the engine in a window (or headless), installs the game and loads the
// boot scene. Run with --help for the options.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/startup_timing.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/resources/resources.h"
#include "engine/sdl/front_end.h"
#include "engine/system/system_services.h"
#include "engine/system/url_opener.h"
#include "game/ads/desktop_native_app.h"
#include "game/core/build_info.h"
#include "game/core/constant.h"
#include "game/core/game_setup.h"
#include "game/core/settings.h"
#include "game/explore/explorer.h"
#include "game/scenario/scenario_file.h"
#include "game/scenario/scenario_numbers.h"
#include "game/soak/soak.h"

#ifdef __ANDROID__
#include <SDL_main.h>  // main is SDL_main, which SDL's activity runs

#include "game/android/java_natives.h"
#endif

namespace {

constexpr const char* kUsage = R"(Usage: lovedrops [options]

  --headless              run without a window or sound
  --seconds S             end the run after S seconds of game time
  --screenshot S FILE     run S seconds (0 to 3600) of game time headless, save the screen as
                          a PNG, exit; with --scenario, S seconds after its last command
  --store FILE            keep progress in FILE instead of the user's data directory
  --data DIR              read the game's data from DIR
  --language CODE         act as if the system language were CODE (zh-Hans, zh-Hant, en, ja, ko, ...)
  --no-native             run without the native part: no ads, rewarded videos never pay
  --ad-config URL         fetch the ad configuration from URL
  --seed N                seed the random numbers, 0 to 4294967295 (runs repeat exactly)
  --scene NAME            the scene the app starts in (the boot redirect leads to Init)
  --scenario FILE         play the scenario FILE headless with a store of its own, report
                          what failed and exit non-zero on a failure (tests/scenarios/README.md)
  --version               print the game's version
  --log FILE              append every log line to FILE as well (a scenario keeps the console
                          for its report and shows only the log's last lines)
  --explore N|all         explore level N (or every implemented level) headless: every
                          ending's shortest way as a scenario, stuck states, dead taps and
                          items, a state graph and a summary (game/explore/README.md)
  --depth D               with --explore: at most D actions on one path (default 40)
  --jobs J                with --explore: J worker processes (default: one per core)
  --out DIR               with --explore: where results go (default build/explore)
  --accepted FILE         with --explore: findings listed there do not fail the run
  --races on|off          with --explore: also act while the level moves (default off)
  --soak FRAMES           play FRAMES frames headless as a monkey would (random taps, picks,
                          drops and back keys) over the levels and the screens around them,
                          and report frames, endings, error lines and memory growth
                          (game/soak/README.md); --seed N repeats a run
  --levels LIST           with --soak: the levels to visit, as 25,1-24 (the default)
  --max-growth MB         with --soak: fail when memory grows more than MB after warm-up
  --help                  show this text
)";

struct Options {
    engine::EngineOptions engine;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<double> screenshotSeconds;
    std::string screenshotFile;
    bool native = true;
    std::string adConfig;
    std::string scene = game::Constant::InitScene;
    std::string scenario;
    std::string logFile;
    bool explore = false;
    game::ExploreOptions exploration;
    bool soak = false;
    bool soakArgument = false;  // --levels or --max-growth, which only a soak takes
    game::SoakOptions soaking;
};

// Parses the command line; prints why and returns none on a bad one.
std::optional<Options> parse(const std::vector<std::string_view>& args) {
    Options options;
    auto fail = [](const std::string& why) {
        std::fprintf(stderr, "lovedrops: %s\n%s", why.c_str(), kUsage);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-native") {
            options.native = false;
        } else if (arg == "--version") {
            std::printf("lovedrops %s\n", game::BuildInfo::version().c_str());
            std::exit(0);
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--seconds" || arg == "--screenshot") {
            // A run may last as long as one likes; a screenshot's time is played in one go.
            const bool screenshot = arg == "--screenshot";
            const double longest = screenshot ? engine::Engine::kLongestRunSeconds
                                              : std::numeric_limits<double>::max();
            auto text = value();
            auto seconds = text ? game::readSeconds(*text, longest) : std::nullopt;
            if (!seconds)
                return fail(std::string(arg) + " needs a number of seconds " +
                            (screenshot ? "from 0 to " + std::to_string(int(longest))
                                        : std::string("(0 or more)")));
            if (!screenshot) {
                options.seconds = seconds;
            } else {
                auto file = value();
                if (!file) return fail("--screenshot needs a file after the seconds");
                options.screenshotSeconds = seconds;
                options.screenshotFile = std::string(*file);
            }
        } else if (arg == "--store" || arg == "--data" || arg == "--language" ||
                   arg == "--ad-config" || arg == "--seed" || arg == "--scene" ||
                   arg == "--scenario" || arg == "--log") {
            auto text = value();
            if (!text || text->empty()) return fail(std::string(arg) + " needs a value");
            if (arg == "--store") options.engine.storePath = std::string(*text);
            if (arg == "--data") options.engine.dataRoot = std::string(*text);
            if (arg == "--language") options.engine.languageOverride = std::string(*text);
            if (arg == "--ad-config") options.adConfig = std::string(*text);
            if (arg == "--scene") options.scene = std::string(*text);
            if (arg == "--scenario") options.scenario = std::string(*text);
            if (arg == "--log") options.logFile = std::string(*text);
            if (arg == "--seed") {
                std::optional<uint32_t> seed = game::readSeed(*text);
                if (!seed) return fail("--seed needs a whole number from 0 to 4294967295");
                options.engine.randomSeed = *seed;
            }
        } else if (arg == "--explore" || arg == "--depth" || arg == "--jobs" || arg == "--out" ||
                   arg == "--accepted" || arg == "--races") {
            auto text = value();
            if (!text || text->empty()) return fail(std::string(arg) + " needs a value");
            if (arg == "--explore") options.explore = true;
            if (auto problem = game::readExploreArgument(options.exploration, std::string(arg),
                                                         std::string(*text)))
                return fail(*problem);
        } else if (arg == "--soak" || arg == "--levels" || arg == "--max-growth") {
            auto text = value();
            if (!text || text->empty()) return fail(std::string(arg) + " needs a value");
            if (arg == "--soak") options.soak = true;
            if (arg != "--soak") options.soakArgument = true;
            if (auto problem =
                    game::readSoakArgument(options.soaking, std::string(arg), std::string(*text)))
                return fail(*problem);
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    if (!options.scenario.empty() && (!options.engine.storePath.empty() || options.seconds ||
                                      options.scene != game::Constant::InitScene))
        return fail(
            "--scenario plays from the boot scene with a store of its own, to its end: "
            "--store, --seconds and --scene do not go with it");
    if (options.explore && !options.scenario.empty())
        return fail("--explore and --scenario do not go together");
    if (options.soakArgument && !options.soak)
        return fail("--levels and --max-growth go with --soak");
    if (options.soak && (options.explore || !options.scenario.empty()))
        return fail("--soak goes with neither --explore nor --scenario");
    return options;
}

// The command line's choices for the games that scenarios, the explorer and the soak play.
void setUpGames(game::ScenarioOptions& scenario, const Options& options) {
    scenario.dataRoot = options.engine.dataRoot;
    if (options.engine.randomSeed) scenario.randomSeed = *options.engine.randomSeed;
    scenario.languageOverride = options.engine.languageOverride;
    scenario.adConfigAddress = options.adConfig;
    scenario.nativePart = options.native;
}

// Explores headless; every game it plays runs as a scenario's does.
int runExplorer(Options& options) {
    setUpGames(options.exploration.scenario, options);
    return game::explore(options.exploration, std::cout);
}

// Soaks headless; the monkey plays through the scenario runner, as the explorer does.
int runSoak(Options& options) {
    setUpGames(options.soaking.scenario, options);
    // A million frames of info lines would bury the report, which counts the error lines.
    if (options.logFile.empty()) engine::Log::setEchoToStderr(false);
    return game::soak(options.soaking, std::cout);
}

// A scenario runs headless on the engine it makes itself.
int playScenario(const Options& options) {
    game::ScenarioOptions scenario;
    setUpGames(scenario, options);
    bool saved = true;
    if (options.screenshotSeconds)
        scenario.atEnd = [&](engine::HeadlessDriver& driver) {
            driver.advance(*options.screenshotSeconds);
            saved = engine::renderToPng(driver.world(), options.screenshotFile);
        };
    const int status = game::runScenarioFile(options.scenario, scenario, std::cout);
    return status == game::kScenarioPassed && !saved ? game::kScenarioFailed : status;
}

}  // namespace

int main(int argc, char** argv) {
    engine::StartupTiming::markMain();
    std::optional<Options> options = parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!options) return 2;
    // An installed copy finds its data beside its executable or under the install prefix.
    engine::Resources::setInstalledData(game::BuildInfo::installedData());
#ifdef __ANDROID__
    // On Android the data is the APK's assets (relative paths for SDL's file streams), and the
    // native part is Java.
    options->engine.dataRoot = ".";
    game::installAndroidNatives();
#endif
    if (!options->logFile.empty() && !engine::Log::setFile(options->logFile)) return 2;
    if (!options->scenario.empty()) return playScenario(*options);
    if (options->explore) return runExplorer(*options);
    if (options->soak) return runSoak(*options);

    // Headless, the game opens no page outside: an address tapped is only logged.
    if (options->headless || options->screenshotSeconds)
        engine::System::setUrlOpener(engine::logUrlInsteadOfOpening);
    engine::Engine engine(options->engine);
    if (!options->adConfig.empty()) game::Settings::override("adConfigAddress", options->adConfig);
#ifndef __ANDROID__
    game::installNativePart(options->native);
#endif
    {
        engine::StartupTiming::Scope loading(engine::StartupTiming::Phase::Scene);
        game::installGame(engine);
        engine.world().loadScene(options->scene);
    }

    if (options->screenshotSeconds)
        return engine::screenshotAfter(engine, *options->screenshotSeconds, options->screenshotFile)
                   ? 0
                   : 1;

    engine::FrontEndOptions frontEnd;
    frontEnd.quitAfterSeconds = options->seconds;
    if (options->headless)
        engine::runHeadless(engine, frontEnd);
    else
        engine::run(engine, frontEnd);
    return 0;
}
