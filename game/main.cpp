// Love Drops: starts the engine in a window (or headless), installs the game and loads the
// boot scene. Run with --help for the options.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/engine.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/log/startup_timing.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/resources/resources.h"
#include "engine/sdl/front_end.h"
#include "engine/system/system_services.h"
#include "engine/system/url_opener.h"
#include "game/ads/desktop_native_app.h"
#include "game/base/build_info.h"
#include "game/base/constant.h"
#include "game/base/settings.h"
#include "game/explore/explorer.h"
#include "game/game_setup.h"
#include "game/scenario/scenario_file.h"
#include "game/scenario/scenario_numbers.h"
#include "game/soak/soak.h"

#ifdef __ANDROID__
#include <SDL_main.h>  // main is SDL_main, which SDL's activity runs

#include "game/android/java_natives.h"
#endif

namespace {

// What the command line asked for. An empty optional or string means that the option was not
// given, and both the checks at the end of parse and the branches in main rely on that.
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

// Why a command line is refused; none when it is not.
using Problem = std::optional<std::string>;

// The command line after an option, read by that option one value at a time.
class Values {
public:
    Values(const std::vector<std::string_view>& args, size_t& at, std::string_view option)
        : args_(args), at_(at), option_(option) {}

    std::string_view option() const { return option_; }
    // The next argument, or none at the end of the line.
    std::optional<std::string_view> next() {
        if (at_ + 1 >= args_.size()) return std::nullopt;
        return args_[++at_];
    }
    // The next argument into `text` (a text or a path); a missing or empty one is refused.
    template <class Text>
    Problem text(Text& text) {
        std::optional<std::string_view> value = next();
        if (!value || value->empty()) return std::string(option_) + " needs a value";
        text = std::string(*value);
        return std::nullopt;
    }

private:
    const std::vector<std::string_view>& args_;
    size_t& at_;
    std::string_view option_;
};

// A run may last as long as one likes; a screenshot's time is played in one go.
Problem readSeconds(Values& values, std::optional<double>& seconds, double longest) {
    std::optional<std::string_view> text = values.next();
    seconds = text ? game::readSeconds(*text, longest) : std::nullopt;
    if (seconds) return std::nullopt;
    return std::string(values.option()) + " needs a number of seconds " +
           (longest == std::numeric_limits<double>::max()
                ? std::string("(0 or more)")
                : "from 0 to " + std::to_string(int(longest)));
}

Problem readExplore(Options& options, Values& values) {
    std::string text;
    if (Problem problem = values.text(text)) return problem;
    return game::readExploreArgument(options.exploration, std::string(values.option()), text);
}

Problem readSoak(Options& options, Values& values) {
    std::string text;
    if (Problem problem = values.text(text)) return problem;
    return game::readSoakArgument(options.soaking, std::string(values.option()), text);
}

// One option of the command line: its name, the values it takes as the usage names them, its
// lines of the usage, and how it reads its values.
struct Option {
    std::string_view name;
    std::string_view values;
    std::string_view help;
    Problem (*read)(Options& options, Values& values);
};

// In the order of the usage; one row per option.
const Option kOptions[] = {
    {"--headless", "", "run without a window or sound",
     [](Options& o, Values&) -> Problem {
         o.headless = true;
         return std::nullopt;
     }},
    {"--seconds", "S", "end the run after S seconds of game time",
     [](Options& o, Values& v) {
         return readSeconds(v, o.seconds, std::numeric_limits<double>::max());
     }},
    {"--screenshot", "S FILE",
     "run S seconds (0 to 3600) of game time headless, save the screen as\n"
     "a PNG, exit; with --scenario, S seconds after its last command",
     [](Options& o, Values& v) -> Problem {
         if (Problem problem =
                 readSeconds(v, o.screenshotSeconds, engine::Engine::kLongestRunSeconds))
             return problem;
         std::optional<std::string_view> file = v.next();
         if (!file) return "--screenshot needs a file after the seconds";
         o.screenshotFile = std::string(*file);
         return std::nullopt;
     }},
    {"--store", "FILE", "keep progress in FILE instead of the user's data directory",
     [](Options& o, Values& v) { return v.text(o.engine.storePath); }},
    {"--data", "DIR", "read the game's data from DIR",
     [](Options& o, Values& v) { return v.text(o.engine.dataRoot); }},
    {"--language", "CODE",
     "act as if the system language were CODE (zh-Hans, zh-Hant, en, ja, ko, ...)",
     [](Options& o, Values& v) { return v.text(o.engine.languageOverride); }},
    {"--no-native", "", "run without the native part: no ads, rewarded videos never pay",
     [](Options& o, Values&) -> Problem {
         o.native = false;
         return std::nullopt;
     }},
    {"--ad-config", "URL", "fetch the ad configuration from URL",
     [](Options& o, Values& v) { return v.text(o.adConfig); }},
    {"--seed", "N", "seed the random numbers, 0 to 4294967295 (runs repeat exactly)",
     [](Options& o, Values& v) -> Problem {
         std::string text;
         if (Problem problem = v.text(text)) return problem;
         o.engine.randomSeed = game::readSeed(text);
         if (!o.engine.randomSeed) return "--seed needs a whole number from 0 to 4294967295";
         return std::nullopt;
     }},
    {"--scene", "NAME", "the scene the app starts in (the boot redirect leads to Init)",
     [](Options& o, Values& v) { return v.text(o.scene); }},
    {"--scenario", "FILE",
     "play the scenario FILE (a text file of at most 1 MiB) headless with\n"
     "a store of its own, report what failed and exit non-zero on a\n"
     "failure (tests/scenarios/README.md)",
     [](Options& o, Values& v) { return v.text(o.scenario); }},
    {"--version", "", "print the game's version",
     [](Options&, Values&) -> Problem {
         std::printf("lovedrops %s\n", game::BuildInfo::version().c_str());
         std::exit(0);
     }},
    {"--log", "FILE",
     "append every log line to FILE (a regular file, or a device such as\n"
     "/dev/null) as well (a scenario keeps the console for its report and\n"
     "shows only the log's last lines)",
     [](Options& o, Values& v) { return v.text(o.logFile); }},
    {"--explore", "N|all",
     "explore level N (or every implemented level) headless: every\n"
     "ending's shortest way as a scenario, stuck states, dead taps and\n"
     "items, a state graph and a summary (game/explore/README.md)",
     [](Options& o, Values& v) {
         o.explore = true;
         return readExplore(o, v);
     }},
    {"--depth", "D", "with --explore: at most D actions on one path (default 40)", readExplore},
    {"--jobs", "J", "with --explore: J worker processes (default: one per core)", readExplore},
    {"--out", "DIR", "with --explore: where results go (default build/explore)", readExplore},
    {"--accepted", "FILE", "with --explore: findings listed there do not fail the run",
     readExplore},
    {"--races", "on|off", "with --explore: also act while the level moves (default off)",
     readExplore},
    {"--soak", "FRAMES",
     "play FRAMES frames headless as a monkey would (random taps, picks,\n"
     "drops and back keys) over the levels and the screens around them,\n"
     "and report frames, endings, error lines and memory growth\n"
     "(game/soak/README.md); --seed N repeats a run",
     [](Options& o, Values& v) {
         o.soak = true;
         return readSoak(o, v);
     }},
    {"--levels", "LIST", "with --soak: the levels to visit, as 25,1-24 (the default)",
     [](Options& o, Values& v) {
         o.soakArgument = true;
         return readSoak(o, v);
     }},
    {"--max-growth", "MB", "with --soak: fail when memory grows more than MB after warm-up",
     [](Options& o, Values& v) {
         o.soakArgument = true;
         return readSoak(o, v);
     }},
    {"--help", "", "show this text", nullptr},  // the usage itself, below
};

// "Usage: ..." and a line per option (more for a long help), each help beginning in column 27.
std::string usage() {
    constexpr size_t kHelpColumn = 26;
    std::string text = "Usage: lovedrops [options]\n\n";
    for (const Option& option : kOptions) {
        std::string line = "  " + std::string(option.name);
        if (!option.values.empty()) line += " " + std::string(option.values);
        line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        for (char c : option.help)
            line += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
        text += line + "\n";
    }
    return text;
}

// Parses the command line; prints why and returns none on a bad one.
std::optional<Options> parse(const std::vector<std::string_view>& args) {
    Options options;
    auto fail = [](const std::string& why) {
        std::fprintf(stderr, "lovedrops: %s\n%s", why.c_str(), usage().c_str());
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&](const Option& o) { return o.name == args[i]; });
        if (option == std::end(kOptions)) return fail("unknown option " + std::string(args[i]));
        if (!option->read) {
            std::fputs(usage().c_str(), stdout);
            std::exit(0);
        }
        Values values(args, i, option->name);
        if (Problem problem = option->read(options, values)) return fail(*problem);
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
    // Tests whether a seed was given, not its value: a seed of 0 is copied, and without one the
    // scenario's own default stays.
    if (options.engine.randomSeed) scenario.randomSeed = *options.engine.randomSeed;
    scenario.languageOverride = options.engine.languageOverride;
    scenario.adConfigAddress = options.adConfig;
    scenario.nativePart = options.native;
}

// Explores headless; every game it plays runs as a scenario's does.
int runExplorer(Options& options) {
    // Done after parsing, not in the loop, because --seed or --data may come later on the line
    // than --explore.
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
    if (options.screenshotSeconds)
        scenario.atEnd = [&](engine::HeadlessDriver& driver) -> std::optional<std::string> {
            driver.advance(*options.screenshotSeconds);
            if (engine::renderToPng(driver.world(), options.screenshotFile)) return std::nullopt;
            return "the screenshot " + options.screenshotFile + " cannot be written";
        };
    return game::runScenarioFile(options.scenario, scenario, std::cout);
}

}  // namespace

// Runs one of four modes: a scenario, the explorer, the soak, or a plain run on the engine built
// here. The first three return their own status. Otherwise the exit code is 2 for a bad command
// line or a log file that cannot be set, 1 for a screenshot that was not saved, and 0 for a
// finished run.
int main(int argc, char** argv) {
    engine::StartupTiming::markMain();
    // Skips argv[0], the program's name. The views point into argv, which lasts as long as main,
    // and parse copies the texts it keeps into strings.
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
    // Comes before the modes so that it serves them all. Without --log the first test is false and
    // setFile is not called.
    if (!options->logFile.empty() && !engine::Log::setFile(options->logFile)) return 2;
    // The three modes return before the engine below is built. Their order decides nothing, since
    // parse refuses every pairing of them.
    if (!options->scenario.empty()) return playScenario(*options);
    if (options->explore) return runExplorer(*options);
    if (options->soak) return runSoak(*options);

    // Headless, the game opens no page outside: an address tapped is only logged.
    if (options->headless || options->screenshotSeconds)
        engine::System::setUrlOpener(engine::logUrlInsteadOfOpening);
    engine::Engine engine(options->engine);
    // Set before the game is installed and the scene loaded, so code that runs during either
    // already finds the given address.
    if (!options->adConfig.empty()) game::Settings::override("adConfigAddress", options->adConfig);
#ifndef __ANDROID__
    // Serves the plain run only; the other modes get the same choice through setUpGames.
    game::installNativePart(options->native);
#endif
    {
        // The enclosing braces end this scope when the scene is loaded, which keeps the run itself
        // out of the measured phase.
        engine::StartupTiming::Scope loading(engine::StartupTiming::Phase::Scene);
        game::installGame(engine);
        engine.world().loadScene(options->scene);
    }

    // Returns before the front end is chosen, so --seconds has no effect on a screenshot run.
    if (options->screenshotSeconds)
        return engine::screenshotAfter(engine, *options->screenshotSeconds, options->screenshotFile)
                   ? 0
                   : 1;

    engine::FrontEndOptions frontEnd;
    // Stays empty without --seconds, which sets no end to the run.
    frontEnd.quitAfterSeconds = options->seconds;
    if (options->headless)
        engine::runHeadless(engine, frontEnd);
    else
        engine::run(engine, frontEnd);
    return 0;
}
