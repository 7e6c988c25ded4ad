/*
 * Plays one scenario file from reading to exit status. The text is read whole and parsed first; a
 * ScenarioRunner, and with it the game, is created only when no line is bad. The runner reports
 * failed commands as it goes, and the closing line and the log tail follow once it is done.
 */
#include "game/scenario/scenario_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/log.h"
#include "game/scenario/scenario_parser.h"

namespace game {
namespace {

// How much of the game's log a failed run shows.
constexpr size_t kLogLinesShown = 30;

void showLogTail(std::ostream& out) {
    const std::vector<std::string>& lines = engine::Log::captured();
    // Taking the smaller count keeps the unsigned subtraction from wrapping: 100 lines start at
    // 70, 12 lines start at 0.
    const size_t first = lines.size() - std::min(lines.size(), kLogLinesShown);
    out << "last " << lines.size() - first << " lines of the game's log:\n";
    for (size_t i = first; i < lines.size(); ++i) out << "  " << lines[i] << "\n";
}

}  // namespace

int runScenarioFile(const std::filesystem::path& file, const ScenarioOptions& options,
                    std::ostream& out) {
    const std::string label = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out << label << ": cannot read the scenario file\n";
        return kScenarioUnreadable;
    }
    std::stringstream text;
    // An empty file gives neither commands nor errors, so it is played and passes with 0 commands.
    text << in.rdbuf();
    const ParsedScenario parsed = parseScenario(text.str());
    if (!parsed.ok()) {
        for (const ScenarioError& error : parsed.errors)
            out << label << ":" << error.line << ": " << error.message << "\n";
        out << label << ": not played: " << parsed.errors.size() << " bad line(s)\n";
        return kScenarioUnreadable;
    }

    engine::Log::setEchoToStderr(false);
    ScenarioRunner runner(options, out, label);
    const int failures = runner.run(parsed.commands);
    // Called after passed and failed runs alike, while the runner still owns the driver.
    if (options.atEnd) options.atEnd(runner.driver());
    if (failures == 0) {
        out << label << ": passed (" << parsed.commands.size() << " commands)\n";
        return kScenarioPassed;
    }
    out << label << ": FAILED: " << failures << " of " << parsed.commands.size() << " commands\n";
    showLogTail(out);
    return kScenarioFailed;
}

}  // namespace game
