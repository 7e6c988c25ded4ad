/*
 * Turns a finished LevelGraph into what a person reads or replays: scenario files, a state graph
 * in DOT and SVG, a findings list and a Markdown table. The graph is only read, and the state
 * numbers in its endings, findings and transitions are indexes into graph.states.
 * writeLevelResults empties and rebuilds the level's folder, so writeFindings, which puts its list
 * in the same folder, has to come after it. summaryTable touches no files and takes all levels at
 * once.
 */
#include "game/explore/explore_report.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace game {
namespace {

// Renders the DOT file as SVG where Graphviz is installed (the DOT file serves without it).
// The paths go to `dot` as arguments of their own, never through a shell.
void renderSvg(const std::filesystem::path& dotFile, const std::filesystem::path& svgFile) {
    const std::string in = dotFile.string(), out = svgFile.string();
    // The pointers lead into `in` and `out`, which must live until the spawn is done; the closing
    // null ends the list for posix_spawnp. The casts only fit its char* signature.
    std::vector<char*> argv = {const_cast<char*>("dot"),       const_cast<char*>("-Tsvg"),
                               const_cast<char*>(in.c_str()),  const_cast<char*>("-o"),
                               const_cast<char*>(out.c_str()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, "dot", &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!started) return;  // no Graphviz
    int status = 0;
    // Waiting keeps the child from staying a zombie and lets the SVG be complete on return. A
    // child ended by a signal counts as a failure too, as WIFEXITED is then false.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "explore: dot failed on %s\n", in.c_str());
}

std::filesystem::path levelFolder(const std::filesystem::path& out, int level) {
    char name[32];
    // Pads to two digits: level 7 gives level_07.
    std::snprintf(name, sizeof name, "level_%02d", level);
    return out / name;
}

// Serves both DOT labels and the quoted names in scenario files. The backslash is escaped as well,
// or a text ending in one would swallow the closing quote.
std::string escapedQuotes(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string endingLabel(const ReachedEnding& ending) {
    return ending.name.empty() ? ending.panel + " (no name)" : ending.name;
}

// Graphviz colours: green success, red named failure, orange failure without a name.
const char* endingColour(const ReachedEnding& ending) {
    // Success is asked first, so a success without a name is green, not orange.
    if (ending.panel == "success") return "palegreen";
    return ending.name.empty() ? "orange" : "salmon";
}

void writeGraph(const LevelGraph& graph, const std::filesystem::path& folder) {
    const std::filesystem::path dotFile = folder / "states.dot";
    std::ofstream dot(dotFile);
    dot << "digraph level_" << graph.level << " {\n  node [shape=circle, fontsize=10];\n";
    for (size_t i = 0; i < graph.states.size(); ++i) {
        const ExploredState& state = graph.states[i];
        dot << "  s" << i << " [label=\"" << i << "\"";
        if (i == 0) dot << ", shape=doublecircle";
        if (state.settled.kind == Settled::Kind::Locked) dot << ", style=filled, fillcolor=gray";
        // ReachedEnding::state names just the first state with that ending; others are matched by
        // the key, put together in the same order as in exploreLevel. The box, colour and label
        // come later in the attribute list than the number, so they win.
        for (const ReachedEnding& ending : graph.endings)
            if (ending.state == int(i) ||
                (state.settled.kind == Settled::Kind::Ended &&
                 ending.key == state.settled.panel + "|" + state.settled.ending + "|" +
                                   state.settled.picture))
                dot << ", shape=box, style=filled, fillcolor=" << endingColour(ending)
                    << ", label=\"" << escapedQuotes(endingLabel(ending)) << "\"";
        dot << "];\n";
    }
    for (const Transition& t : graph.transitions)
        dot << "  s" << t.from << " -> s" << t.to << " [label=\"" << escapedQuotes(t.action)
            << "\", fontsize=8];\n";
    dot << "}\n";
    // Closed before rendering, or `dot` could read a file whose end is still in the buffer.
    dot.close();
    renderSvg(dotFile, folder / "states.svg");
}

}  // namespace

std::vector<std::string> writeLevelResults(const LevelGraph& graph,
                                           const std::filesystem::path& out) {
    const std::filesystem::path folder = levelFolder(out, graph.level);
    // Files of an earlier run go first: with fewer endings now, an old failure_5.scenario would
    // otherwise stay beside the new ones.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> written;
    // Two counters, so endings in the order success, failure, success become success_1, failure_1,
    // success_2.
    int successes = 0, failures = 0;
    for (const ReachedEnding& ending : graph.endings) {
        const bool success = ending.panel == "success";
        const std::string name = (success ? "success_" + std::to_string(++successes)
                                          : "failure_" + std::to_string(++failures)) +
                                 ".scenario";
        std::ofstream file(folder / name);
        file << "# Written by lovedrops --explore: the shortest way (" << ending.length
             << (ending.length == 1 ? " action" : " actions") << ") to the ending "
             << (ending.name.empty() ? "without a name" : "\"" + ending.name + "\"") << " of level "
             << graph.level << ".\n# Result picture: " << ending.picture << "\n";
        for (const std::string& line : ending.lines) file << line << "\n";
        file << "expect panel " << ending.panel << "\n";
        if (!ending.name.empty())
            file << "expect ending \"" << escapedQuotes(ending.name) << "\"\n";
        written.push_back((folder / name).string());
    }
    int findings = 0;
    for (const Finding& finding : graph.findings) {
        // Findings without a state, such as an unreachable ending, have nothing to play. They take
        // no number, so the files run without gaps.
        if (finding.state < 0) continue;
        const ExploredState& state = graph.states[size_t(finding.state)];
        const std::string name = "finding_" + std::to_string(++findings) + ".scenario";
        std::ofstream file(folder / name);
        file << "# Written by lovedrops --explore: the shortest way (" << state.depth
             << (state.depth == 1 ? " action" : " actions") << ") to the finding\n# " << finding.key
             << "\n";
        std::vector<const ExploredState*> steps;
        // Walks to the start, whose parent is -1, and includes it: its lines have to open the
        // scenario.
        for (int at = finding.state; at >= 0; at = graph.states[size_t(at)].parent)
            steps.push_back(&graph.states[size_t(at)]);
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            for (const std::string& line : (*it)->lines) file << line << "\n";
        // A softlock leaves the player free to act, so it expects unlocked; a locked stuck state
        // expects locked.
        file << "expect panel none\n"
             << (state.settled.playersTurn() ? "expect unlocked\n" : "expect locked\n");
        written.push_back((folder / name).string());
    }
    writeGraph(graph, folder);
    return written;
}

void writeFindings(const LevelGraph& graph, const std::filesystem::path& out) {
    std::ofstream file(levelFolder(out, graph.level) / "findings.txt");
    for (const Finding& finding : graph.findings)
        file << finding.key << (finding.detail.empty() ? "" : "\n    " + finding.detail) << "\n";
}

std::string summaryTable(const std::vector<LevelGraph>& graphs) {
    std::ostringstream table;
    table << "| Level | States | Actions | Races | Named endings reached / in the table | Endings "
             "(shortest path, actions) | Stuck | Time (s) |\n"
          << "|---|---|---|---|---|---|---|---|\n";
    for (const LevelGraph& graph : graphs) {
        // Counts names, not endings: a name reached with two different pictures is two endings but
        // adds one, because of the break.
        int reachedNamed = 0;
        for (const std::string& name : graph.expectedEndings)
            for (const ReachedEnding& ending : graph.endings)
                if (ending.name == name) {
                    ++reachedNamed;
                    break;
                }
        std::string endings;
        for (const ReachedEnding& ending : graph.endings)
            endings += (endings.empty() ? "" : ", ") + endingLabel(ending) + " " +
                       std::to_string(ending.length);
        int stuck = 0;
        // Matches keys such as "level 3: stuck (locked, nothing pending) after pick 152";
        // softlocks and things that keep moving are not counted here.
        for (const Finding& finding : graph.findings)
            if (finding.key.find(": stuck") != std::string::npos) ++stuck;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", graph.seconds);
        table << "| " << graph.level << " | " << graph.states.size() << " | " << graph.actionsTried
              << " | " << graph.racesTried << " | " << reachedNamed << " / "
              << graph.expectedEndings.size() << " | " << endings << " | " << stuck << " | "
              << seconds << " |\n";
    }
    return table.str();
}

}  // namespace game
