// Start-up benchmark: how long the game takes from the start of its process to its first
// start-screen frame shown in a window, and where that time goes. Runs the game several times
// (with a store made by a first run not timed, the software renderer's window at 540 x 960) and
// prints the medians. Needs a display; without a GPU, run it under Xvfb:
//   xvfb-run -s "-screen 0 1280x1024x24" build/release/bench/startup_bench
//       build/release/game/lovedrops [runs] [game options]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Launches a game executable again and again as a child process and turns the timing lines it
// writes to standard error into a table of medians. runOnce starts one child, waits for it to exit
// and returns its marks, or nothing when the spawn failed or no first frame was marked. main turns
// each successful run into one value for every row, so all the lists stay equally long. "main" and
// "first-frame" are moments that must be on the same clock as "spawn", while the other marks it
// uses are durations.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(long long nanoseconds) {
    return double(nanoseconds) / 1e6;
}

// The game's "startup-time NAME NANOSECONDS" lines, with "spawn" (when the process was
// started, on the same clock) added.
using Marks = std::map<std::string, long long>;

std::optional<Marks> runOnce(const std::string& game, const std::vector<std::string>& extra,
                             const std::filesystem::path& scratch) {
    const std::string store = (scratch / "store.sqlite").string();
    const std::string log = (scratch / "stderr.txt").string();
    std::vector<std::string> args = {game, "--no-native", "--store", store, "--seconds", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn.
    // The null at the end marks where the list stops.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Truncating the log on each run keeps the marks of an earlier run from being read as this
    // one's.
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // Set in this process's own environment, which the child receives through environ.
    setenv("LOVEDROPS_STARTUP_TIMES", "StartGame", 1);
    pid_t child = 0;
    const Clock::time_point spawned = Clock::now();
    const int failed = posix_spawn(&child, game.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) return std::nullopt;
    int status = 0;
    // The log is read only after the child has exited, when it is complete.
    waitpid(child, &status, 0);

    Marks marks;
    marks["spawn"] =
        std::chrono::duration_cast<std::chrono::nanoseconds>(spawned.time_since_epoch()).count();
    std::ifstream lines(log);
    std::string word, name;
    long long value = 0;
    // Reading word by word skips other log output between the marks. If a name comes twice, the
    // last value stays.
    while (lines >> word) {
        if (word != "startup-time") continue;
        if (lines >> name >> value) marks[name] = value;
    }
    if (!marks.contains("first-frame")) return std::nullopt;
    return marks;
}

// The list must not be empty. An even count gives the mean of the middle two: 10, 20, 30, 40 gives
// 25.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: startup_bench GAME_EXECUTABLE [runs, default 15] [game options]\n");
        return 2;
    }
    const std::string game = std::filesystem::absolute(argv[1]).string();
    // Text that is not a number reads as 0 and so becomes one run; game options can therefore only
    // follow an explicit count.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    // With no run count argc is 2, so the range starts at its own end and is empty.
    const std::vector<std::string> extra(argv + std::min(argc, 3), argv + argc);  // e.g. --data
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("startup_bench." + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);

    // Each figure in milliseconds, one value per run.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"total", "process start -> first start-screen frame shown"},
        {"loading", "dynamic loading, process start -> main"},
        {"store", "store opened"},
        {"scene", "game installed, scenes loaded, first step"},
        {"video", "SDL video started, window and renderer made"},
        {"present", "first frame drawn and presented, with ..."},
        {"picture-decode", "  ... pictures decoded (summed over threads)"},
        {"texture-creation", "  ... textures made of pictures"},
        {"text-raster", "  ... texts laid out and drawn (fonts opened)"},
        {"other", "the rest: waits between frames, logging"},
    };
    std::map<std::string, std::vector<double>> figures;
    int failures = 0;
    runOnce(game, extra, scratch);  // a first launch makes the store: the runs timed open it
    for (int i = 0; i < runs; ++i) {
        std::optional<Marks> marks = runOnce(game, extra, scratch);
        if (!marks) {
            ++failures;
            continue;
        }
        Marks& m = *marks;
        const long long total = m["first-frame"] - m["spawn"];
        const long long loading = m["main"] - m["spawn"];
        figures["total"].push_back(milliseconds(total));
        figures["loading"].push_back(milliseconds(loading));
        // Loading 20 ms and phases of 10, 40, 60 and 50 ms count as 180; with a total of 200,
        // "other" gets 20.
        long long counted = loading;
        for (const char* phase : {"store", "scene", "video", "present"}) {
            // A mark the game did not report is created here as 0, so its time ends up in "other".
            figures[phase].push_back(milliseconds(m[phase]));
            counted += m[phase];
        }
        // These three are details of "present" and stay out of counted, or their time would be
        // subtracted twice.
        figures["picture-decode"].push_back(milliseconds(m["picture-decode"]));
        for (const char* part : {"texture-creation", "text-raster"})
            figures[part].push_back(milliseconds(m[part]));
        figures["other"].push_back(milliseconds(total - counted));
    }
    std::filesystem::remove_all(scratch);
    // Leaving here when every run failed keeps median from getting an empty list.
    if (figures["total"].empty()) {
        std::fprintf(stderr, "startup_bench: no run showed a frame (is there a display?)\n");
        return 1;
    }

    const double total = median(figures["total"]);
    std::printf("start-up, medians of %zu runs (ms, share of the median total)\n",
                figures["total"].size());
    for (const auto& [key, label] : rows) {
        // Each row has its own median, possibly from different runs, so the shares need not add up
        // to 100%.
        const double value = median(figures[key]);
        std::printf("  %-50s %7.1f  %5.1f%%\n", label.c_str(), value, 100 * value / total);
    }
    std::vector<double> sorted = figures["total"];
    std::sort(sorted.begin(), sorted.end());
    std::printf("  total: fastest %.1f, slowest %.1f\n", sorted.front(), sorted.back());
    if (failures) std::printf("  %d runs showed no frame\n", failures);
    return 0;
}
