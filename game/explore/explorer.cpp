/*
 * Searches a level's states breadth first by letting worker processes play it, and reports
 * endings, dead ends and faults. explore checks the options, starts the pool, asks which levels
 * exist, then takes the levels one by one: exploreLevel fills a LevelGraph, its results are
 * written, the written scenarios are played back, and the findings are held against the accepted
 * list to choose the exit code. States are numbered by their place in graph.states, and each keeps
 * its parent, so a path is a walk back along parents. Two states are the same when their digests
 * are equal.
 */
#include "game/explore/explorer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/achievements/achievement_manager.h"
#include "game/core/ui_game_manager.h"
#include "game/explore/explore_jobs.h"
#include "game/explore/explore_report.h"
#include "game/explore/level_session.h"
#include "game/explore/worker_pool.h"
#include "game/scenario/scenario_file.h"

namespace game {
namespace {

// A path's actions, without the waits, for findings: "pick 152, drop 152 on nanzhu".
std::string describePath(const LevelGraph& graph, int state) {
    // Stops before the start, which no action led to. A parent of -1 given as `state` also answers
    // "at the start".
    std::vector<std::string> actions;
    for (int at = state; at >= 0 && graph.states[size_t(at)].parent >= 0;
         at = graph.states[size_t(at)].parent)
        actions.push_back(graph.states[size_t(at)].via);
    std::reverse(actions.begin(), actions.end());
    if (actions.empty()) return "at the start";
    std::string text = "after ";
    for (size_t i = 0; i < actions.size(); ++i) text += (i ? ", " : "") + actions[i];
    return text;
}

// The scenario lines from the start to `state`, without the start's own lines: an "expand" job
// gets just the path, and a whole scenario puts states.front().lines in front itself.
StepLines pathLines(const LevelGraph& graph, int state) {
    std::vector<const StepLines*> steps;
    for (int at = state; at >= 0 && graph.states[size_t(at)].parent >= 0;
         at = graph.states[size_t(at)].parent)
        steps.push_back(&graph.states[size_t(at)].lines);
    StepLines lines;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        lines.insert(lines.end(), (*it)->begin(), (*it)->end());
    return lines;
}

// One finding per key: the first (shortest) path that shows it stands for the others.
void addFinding(LevelGraph& graph, std::string key, std::string detail = "", int state = -1) {
    for (const Finding& finding : graph.findings)
        if (finding.key == key) return;
    graph.findings.push_back({std::move(key), std::move(detail), state});
}

// A stuck state is named by the action that led into it, its whole path is the detail.
void addStuck(LevelGraph& graph, const std::string& prefix, const std::string& why, int state) {
    // Two states entered by the same action share a key, as in "level 3: softlock (no ending can
    // be reached) after pick 152", and so make one finding.
    const ExploredState& stuck = graph.states[size_t(state)];
    addFinding(graph, prefix + why + (stuck.parent < 0 ? " at the start" : " after " + stuck.via),
               describePath(graph, state), state);
}

// Whether two actions commute: a pick and anything that does not use the picked item lead,
// in either order, to the same state (the digest sees the bar's items in any order).
bool commute(const PlayerAction& a, const PlayerAction& b) {
    // Only the first argument is looked at as the pick, so the question is asked both ways below.
    // With pick 152, picking 7 commutes but dropping 152 does not, as the item must be held first;
    // two taps never commute, since neither is a pick.
    auto pickAndOther = [](const PlayerAction& pick, const PlayerAction& other) {
        return pick.kind == PlayerAction::Kind::Pick &&
               (other.kind == PlayerAction::Kind::Pick  ? other.item != pick.item
                : other.kind == PlayerAction::Kind::Tap ? other.target != pick.target
                                                        : other.item != pick.item);
    };
    return pickAndOther(a, b) || pickAndOther(b, a);
}

// Softlocks: states of the player's turn from which no ending can be reached any more. What
// lies beyond the depth limit is unknown and counts as reaching one. Each is named by the
// way into it, from a state that could still end.
void addSoftlocks(LevelGraph& graph, const std::string& prefix, int depthLimit) {
    std::vector<bool> canEnd(graph.states.size());
    for (size_t i = 0; i < graph.states.size(); ++i) {
        const Settled& settled = graph.states[i].settled;
        canEnd[i] = settled.kind == Settled::Kind::Ended ||
                    (settled.playersTurn() && graph.states[i].depth >= depthLimit);
    }
    // Carries canEnd backwards along transitions until a whole pass changes nothing; flags only
    // turn on, so it ends. For 0 -> 1 -> 2 with 2 ended and the transitions in that order, the
    // first pass marks 1, the second marks 0 and the third finds nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Transition& t : graph.transitions)
            if (canEnd[size_t(t.to)] && !canEnd[size_t(t.from)])
                canEnd[size_t(t.from)] = grew = true;
        // An action left asleep does here what it did where it was tried.
        for (size_t i = 0; i < graph.states.size(); ++i)
            for (const auto& [line, outcome] : graph.states[i].asleep)
                if (!canEnd[i] && canEnd[size_t(outcome)]) canEnd[i] = grew = true;
    }
    for (size_t i = 0; i < graph.states.size(); ++i) {
        const ExploredState& state = graph.states[i];
        // A state whose parent cannot end either is passed over: the softlock began further up,
        // and is reported there.
        if (canEnd[i] || !state.settled.playersTurn() ||
            (state.parent >= 0 && !canEnd[size_t(state.parent)]))
            continue;
        addStuck(graph, prefix, "softlock (no ending can be reached)", int(i));
    }
}

void exploreLevel(int level, const ExploreOptions& options, WorkerPool& pool,
                  const std::vector<std::string>& tableEndings, LevelGraph& graph) {
    const std::string prefix = "level " + std::to_string(level) + ": ";
    const auto started = std::chrono::steady_clock::now();
    graph.level = level;
    graph.expectedEndings = tableEndings;
    std::map<std::string, int> known;            // digest -> state
    std::map<std::string, bool> subjectChanges;  // "tap x" / "pick N" / "item N" -> ever changed
    std::set<int> offeredItems;
    std::set<std::string> racedSteps;                        // scene digest | action line
    std::vector<std::string> ambient;                        // what moves for ever at the start
    std::vector<std::pair<std::string, int>> pendingMoving;  // object, state

    // Appends a state and answers its number. push_back may move the vector, so a reference into
    // graph.states must not be kept across a call.
    auto addState = [&](Step step, int parent, const std::string& via) {
        ExploredState state;
        state.digest = step.digest;
        state.sceneDigest = step.sceneDigest;
        // Motion for ever that the level does not have from its start (a chapter 8 phone
        // that wobbles on and on after two quick taps) is a fault, not the scene's life.
        // Named once, by the way into it: from a state where it did not move.
        if (parent >= 0 && step.settled.playersTurn())
            for (const std::string& name : step.moving) {
                const std::vector<std::string>& before = graph.states[size_t(parent)].moving;
                if (std::find(ambient.begin(), ambient.end(), name) == ambient.end() &&
                    std::find(before.begin(), before.end(), name) == before.end()) {
                    pendingMoving.emplace_back(name, int(graph.states.size()));
                    break;
                }
            }
        state.moving = step.moving;
        state.parent = parent;
        state.via = via;
        state.depth = parent < 0 ? 0 : graph.states[size_t(parent)].depth + 1;
        state.settled = step.settled;
        state.lines = std::move(step.lines);
        state.actions = std::move(step.actions);
        graph.states.push_back(std::move(state));
        const int index = int(graph.states.size()) - 1;
        known[graph.states.back().digest] = index;
        return index;
    };
    // The key is the error text alone, so the same error on another path adds nothing. From the
    // start by pick 152 the detail reads "at the start, pick 152"; for the start itself, just "at
    // the start".
    auto noteErrors = [&](const Step& step, int parent, const std::string& via) {
        for (const std::string& error : step.errors)
            addFinding(
                graph, prefix + "error " + error,
                describePath(graph, parent) + (parent >= 0 || !via.empty() ? ", " : "") + via);
    };

    Step start = readStep(pool.run({{"expand", std::to_string(level), ""}})[0].at(0));
    if (start.crashed || start.failed) {
        addFinding(
            graph,
            prefix + (start.crashed ? "the game crashes" : "cannot be explored") + " at the start",
            start.crashed ? *start.crashed : *start.failed);
        return;
    }
    noteErrors(start, -1, "");
    // Copied now, as the next line moves the step away; addState measures later motion against
    // this list.
    ambient = start.moving;
    // Marked as visited with nothing asleep: all its actions are tried, and a way back to it later
    // must not put any to sleep.
    graph.states[size_t(addState(std::move(start), -1, ""))].visited = true;

    std::vector<int> frontier{0};
    while (!frontier.empty()) {
        std::vector<Message> jobs;
        // tried[j][a] belongs to field a + 3 of jobs[j], after the command, the level and the
        // path, and to answers[j][a].
        std::vector<std::vector<std::pair<int, PlayerAction>>> tried;  // per job
        for (int index : frontier) {
            ExploredState& state = graph.states[size_t(index)];
            if (!state.settled.playersTurn() || state.depth >= options.depth) continue;
            std::vector<PlayerAction> awake;
            // The insert both tests and records, so a state expanded again sends only woken
            // actions. A sleeping action is not recorded as tried, which leaves it free to be sent
            // once woken.
            for (const PlayerAction& action : state.actions)
                if (!state.asleep.count(action.line) && state.tried.insert(action.line).second)
                    awake.push_back(action);
            if (awake.empty()) continue;
            Message& job = jobs.emplace_back(
                Message{"expand", std::to_string(level), joinLines(pathLines(graph, index))});
            tried.emplace_back();
            // In the race test the racedSteps insert comes last: a scene and action must not be
            // used up when races are off or this path already holds a race.
            for (const PlayerAction& action : awake) {
                // An action is raced once per scene: the states that differ only in the items
                // held or the keys stored run the same step.
                const bool race = options.races && !state.raced &&
                                  racedSteps.insert(state.sceneDigest + "|" + action.line).second;
                job.push_back((race ? kRaceIt : kJustTry) + action.encode());
                tried.back().emplace_back(index, action);
                // try_emplace keeps a true from an earlier round, which an assignment would wipe.
                subjectChanges.try_emplace(action.subject(), false);
                if (action.kind != PlayerAction::Kind::Tap &&
                    action.kind != PlayerAction::Kind::Pick)
                    offeredItems.insert(action.item);
            }
        }
        std::vector<Message> answers = pool.run(jobs);
        // A worker that died answered its whole job at once: its actions are tried again one
        // a job, so that only the action the game crashes on answers so.
        for (size_t j = 0; j < jobs.size(); ++j) {
            const bool whole =
                !answers[j].empty() && (answers[j][0] == "crashed" || answers[j][0] == "failed");
            // A wrong count is redone too: the pairing with tried[j] below relies on one answer
            // per action.
            if (!whole && answers[j].size() == tried[j].size()) continue;
            std::vector<Message> single;
            for (size_t a = 3; a < jobs[j].size(); ++a)
                single.push_back({jobs[j][0], jobs[j][1], jobs[j][2], jobs[j][a]});
            answers[j].clear();
            // A single field is the action's answer. Anything else, such as a crash with its
            // reason, is packed into one text so that it fills one slot for readStep.
            for (Message& one : pool.run(single))
                answers[j].push_back(one.size() == 1 ? one[0] : pack(one));
        }
        std::vector<int> next;
        std::vector<std::pair<std::pair<int, PlayerAction>, std::string>> results;
        for (size_t j = 0; j < jobs.size(); ++j)
            for (size_t a = 0; a < tried[j].size(); ++a)
                results.emplace_back(tried[j][a], std::move(answers[j][a]));
        // A step reached from `from` by `via`: a new state, or one met before. Answers it.
        auto reach = [&](Step& step, int from, const std::string& via,
                         bool race) -> std::optional<int> {
            if (step.refused) return std::nullopt;  // the runner refused it: nothing was done
            if (step.crashed || step.failed) {
                addFinding(graph,
                           prefix + (step.crashed ? "the game crashes on " : "cannot try ") + via,
                           describePath(graph, from) + ": " +
                               (step.crashed ? *step.crashed : *step.failed));
                return std::nullopt;
            }
            noteErrors(step, from, via);
            // Worked out before addState, which moves the step away and leaves its digest
            // unusable.
            const bool changed = step.digest != graph.states[size_t(from)].digest;
            auto found = known.find(step.digest);
            int to;
            if (found != known.end()) {
                to = found->second;
            } else {
                to = addState(std::move(step), from, via);
                ExploredState& added = graph.states[size_t(to)];
                added.raced = race || graph.states[size_t(from)].raced;
                added.visited = race;  // a race's state has nothing asleep
                next.push_back(to);
            }
            // Actions without effect leave no transition, so having one outgoing means that
            // something changes; the stuck check after the loop relies on this.
            if (changed) graph.transitions.push_back({from, to, via});
            return to;
        };
        // The outcome of each action tried, by state, for the sleep sets below.
        std::map<int, std::vector<std::pair<PlayerAction, int>>> outcomes;
        for (auto& [attempt, answer] : results) {
            const auto& [from, action] = attempt;
            Step step = readStep(answer);
            ++graph.actionsTried;
            // changedAtOnce counts even if the settled state is the same in the end: the action
            // did something for a moment. A refused action proves nothing.
            if (step.crashed || step.failed ||
                (!step.refused &&
                 (step.changedAtOnce || step.digest != graph.states[size_t(from)].digest)))
                subjectChanges[action.subject()] = true;  // a crash does something, if only harm
            // Taken out first, as reach may move the whole step into a new state.
            std::vector<Step> races = std::move(step.races);
            if (std::optional<int> to = reach(step, from, action.line, false))
                outcomes[from].emplace_back(action, *to);
            for (Step& race : races) {
                ++graph.racesTried;
                // A copy, because reach takes `via` by reference and moves the race away before
                // the text is used.
                const std::string via = race.via;
                reach(race, from, via, true);
            }
        }
        // Sleep sets: after the i-th action tried from a state, the earlier ones (and those
        // asleep there) that commute with it need not be tried: their other order was. A
        // state met again with fewer asleep is expanded again for the woken ones.
        for (auto& [from, tried] : outcomes) {
            const ExploredState& origin = graph.states[size_t(from)];
            // asleep holds only lines, but commute needs the whole action, so each is looked up in
            // the state's own actions.
            std::map<std::string, std::pair<PlayerAction, int>> inherited;
            for (const PlayerAction& action : origin.actions)
                if (auto it = origin.asleep.find(action.line); it != origin.asleep.end())
                    inherited.emplace(action.line, std::make_pair(action, it->second));
            // Say that from state 0 pick 1 gives state 1 and then pick 2 gives state 2. At i = 1
            // the earlier pick 1 commutes with pick 2, so it sleeps in state 2 with outcome 1.
            // Pick 1 then pick 2 is still tried, from state 1; the other order is not.
            for (size_t i = 0; i < tried.size(); ++i) {
                const auto& [action, to] = tried[i];
                ExploredState& reached = graph.states[size_t(to)];
                if (to == from || !reached.settled.playersTurn()) continue;
                std::map<std::string, int> asleep;
                for (size_t j = 0; j < i; ++j)
                    if (commute(action, tried[j].first))
                        asleep.emplace(tried[j].first.line, tried[j].second);
                for (const auto& [line, entry] : inherited)
                    if (commute(action, entry.first)) asleep.emplace(line, entry.second);
                if (!reached.visited) {  // its first arrival
                    reached.asleep = std::move(asleep);
                    reached.visited = true;
                    continue;
                }
                // Keeps asleep only what this arrival would put to sleep too. With pick 1 and pick
                // 3 asleep and an arrival that brings only pick 1, pick 3 is erased and woken; a
                // later arrival never adds to the set.
                bool woke = false;
                for (auto it = reached.asleep.begin(); it != reached.asleep.end();)
                    if (!asleep.count(it->first))
                        it = reached.asleep.erase(it), woke = true;
                    else
                        ++it;
                if (woke && !reached.tried.empty()) next.push_back(to);
            }
        }
        for (int index : frontier) {
            ExploredState& state = graph.states[size_t(index)];
            if (state.checked) continue;  // a state expanded again for woken actions
            state.checked = true;
            if (state.settled.kind == Settled::Kind::Locked)
                addStuck(graph, prefix, "stuck (locked, nothing pending)", index);
            else if (state.settled.kind == Settled::Kind::TimedOut)
                addStuck(graph, prefix, "stuck (locked, still busy after 30 s)", index);
            else if (state.settled.kind == Settled::Kind::Restless)
                addStuck(graph, prefix, "keeps moving (still changing after 30 s)", index);
            if (state.settled.playersTurn() && state.depth >= options.depth)
                ++graph.statesAtDepthLimit;
        }
        // Empty when nothing new was found and nothing woke, which ends the search. The depth
        // limit ends it even in a level whose states never repeat.
        frontier = std::move(next);
    }
    std::set<int> changesSomething;
    for (const Transition& t : graph.transitions) changesSomething.insert(t.from);
    for (size_t i = 0; i < graph.states.size(); ++i) {
        const ExploredState& state = graph.states[i];
        // States at the depth limit had no action tried, and those with sleeping actions had not
        // all of them tried here, so neither can be called stuck.
        if (state.settled.playersTurn() && state.depth < options.depth && state.asleep.empty() &&
            !changesSomething.count(int(i)))
            addStuck(graph, prefix, "stuck (no action changes anything)", int(i));
    }

    for (const auto& [name, state] : pendingMoving)
        addStuck(graph, prefix, "keeps moving for ever (" + name + ")", state);
    // Needs the finished transitions and sleep sets: run earlier, a state with unexplored ways on
    // would look like a softlock.
    addSoftlocks(graph, prefix, options.depth);

    // Endings, each with the shortest path that reaches it (the states come in path order).
    for (size_t i = 0; i < graph.states.size(); ++i) {
        const ExploredState& state = graph.states[i];
        if (state.settled.kind != Settled::Kind::Ended) continue;
        // writeGraph builds the same text to find the states that show this ending, so the two
        // must change together.
        const std::string key =
            state.settled.panel + "|" + state.settled.ending + "|" + state.settled.picture;
        if (std::any_of(graph.endings.begin(), graph.endings.end(),
                        [&](const ReachedEnding& e) { return e.key == key; }))
            continue;
        // pathLines leaves out the start, so its lines go in first to make a scenario that plays
        // by itself.
        StepLines lines = graph.states.front().lines;
        const StepLines path = pathLines(graph, int(i));
        lines.insert(lines.end(), path.begin(), path.end());
        graph.endings.push_back({key, state.settled.panel, state.settled.ending,
                                 state.settled.picture, int(i), state.depth, std::move(lines),
                                 describePath(graph, int(i))});
    }
    // The table and the level are compared both ways: names never reached here, names missing from
    // the table next. Endings without a name take no part.
    for (const std::string& name : tableEndings)
        if (std::none_of(graph.endings.begin(), graph.endings.end(),
                         [&](const ReachedEnding& e) { return e.name == name; }))
            addFinding(graph, prefix + "unreachable ending \"" + name + "\"",
                       "in the achievement table, reached by no path of at most " +
                           std::to_string(options.depth) + " actions");
    for (const ReachedEnding& ending : graph.endings)
        if (!ending.name.empty() &&
            std::find(tableEndings.begin(), tableEndings.end(), ending.name) == tableEndings.end())
            addFinding(graph,
                       prefix + "ending \"" + ending.name + "\" is not in the achievement table",
                       "reached " + ending.path);
    for (int item : offeredItems)
        if (!subjectChanges["item " + std::to_string(item)])
            addFinding(graph, prefix + "item " + std::to_string(item) + " is accepted by no drop");
    for (const auto& [subject, changes] : subjectChanges)
        if (!changes && !subject.starts_with("item "))
            addFinding(graph, prefix + subject + " never changes anything");
    graph.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

std::vector<std::string> readAccepted(const std::filesystem::path& file) {
    std::vector<std::string> accepted;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Text after " | " is a note. Without one, find gives npos and substr keeps the whole
        // line. What is left must equal a finding's key to the letter.
        const size_t bar = line.find(" | ");
        accepted.push_back(line.substr(0, bar));
    }
    return accepted;
}

std::optional<std::string> badOutputFolder(const std::filesystem::path& out) {
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) return "cannot create the output folder " + out.string() + ": " + error.message();
    // create_directories is content with a folder that exists but cannot be written, so a small
    // file is tried, then closed and removed again.
    const std::filesystem::path probe = out / ".explore-write-test";
    std::ofstream file(probe);
    if (!file) return "cannot write in the output folder " + out.string();
    file.close();
    std::filesystem::remove(probe, error);
    return std::nullopt;
}

}  // namespace

// Takes one flag with its value and answers a message, or nothing when it was accepted. For levels
// and depth only the form is checked here; explore checks that levels are in range and the depth
// is at least 1.
std::optional<std::string> readExploreArgument(ExploreOptions& options, const std::string& flag,
                                               const std::string& value) {
    auto number = [&](int& into) -> bool {
        char* end = nullptr;
        const long parsed = std::strtol(value.c_str(), &end, 10);
        // "12x" stops at the x and is refused. The empty text needs its own test, as strtol would
        // leave `end` on the final null and give 0.
        if (value.empty() || *end != '\0') return false;
        into = int(parsed);
        return true;
    };
    if (flag == "--explore") {
        // Adds no level; explore reads an empty list as all levels with a scene.
        if (value == "all") return std::nullopt;
        int level = 0;
        if (!number(level))
            return "--explore needs a level number or \"all\", not \"" + value + "\"";
        options.levels.push_back(level);
    } else if (flag == "--depth") {
        if (!number(options.depth)) return "--depth needs a whole number, not \"" + value + "\"";
    } else if (flag == "--jobs") {
        if (!number(options.jobs) || options.jobs < 1)
            return "--jobs needs a whole number of 1 or more, not \"" + value + "\"";
    } else if (flag == "--out") {
        options.out = value;
    } else if (flag == "--accepted") {
        options.accepted = value;
    } else if (flag == "--races") {
        if (value != "on" && value != "off")
            return "--races needs \"on\" or \"off\", not \"" + value + "\"";
        options.races = value == "on";
    } else {
        return "unknown option " + flag;
    }
    return std::nullopt;
}

// Answers kExploreBadInput when the run cannot go ahead, kExploreFindings when a finding is not
// accepted, and kExploreClean otherwise. Bad input is looked for before the workers start, as far
// as it can be known without them.
int explore(const ExploreOptions& options, std::ostream& out) {
    const auto began = std::chrono::steady_clock::now();
    for (int level : options.levels)
        if (level < 1 || level > options.levelCount) {
            out << "explore: level " << level << " is not in the game (levels 1 to "
                << options.levelCount << ")\n";
            return kExploreBadInput;
        }
    if (options.depth <= 0) {
        out << "explore: the depth must be 1 or more, not " << options.depth << "\n";
        return kExploreBadInput;
    }
    if (std::optional<std::string> problem = badOutputFolder(options.out)) {
        out << "explore: " << *problem << "\n";
        return kExploreBadInput;
    }
    if (!options.accepted.empty() && !std::ifstream(options.accepted)) {
        out << "explore: cannot read the accepted findings " << options.accepted.string() << "\n";
        return kExploreBadInput;
    }
    // hardware_concurrency may answer 0 when it does not know, hence the floor of 1.
    const int jobs =
        options.jobs > 0 ? options.jobs : std::max(1, int(std::thread::hardware_concurrency()));
    // Done before the worker processes start: one copied with text still in the buffer could write
    // that text a second time.
    out.flush();
    WorkerPool pool(
        jobs, [&options](const Message& job) { return runJob(options, job); }, endJobs);
    if (pool.workerCount() == 0) {
        out << "explore: cannot start a worker: " << pool.problem().value_or("") << "\n";
        return kExploreBadInput;
    }

    const Message listed = pool.run({{"levels"}})[0];
    if (listed.empty() || listed[0] != "levels") {
        out << "explore: the play scene does not start: "
            << (listed.size() > 1 ? listed[1] : std::string("the game crashed")) << "\n";
        return kExploreBadInput;
    }
    std::set<int> implemented;
    std::map<int, std::vector<std::string>> tableEndings = options.extraTableEndings;
    // "L7" says that level 7 has a scene. In "E12", a tab and a name, the tab is at 3, so
    // substr(1, 2) gives 12 and the name starts at 4.
    for (size_t i = 1; i < listed.size(); ++i) {
        if (listed[i][0] == 'L') implemented.insert(std::stoi(listed[i].substr(1)));
        if (listed[i][0] == 'E') {
            const size_t tab = listed[i].find('\t');
            tableEndings[std::stoi(listed[i].substr(1, tab - 1))].push_back(
                listed[i].substr(tab + 1));
        }
    }
    std::vector<int> levels = options.levels;
    if (levels.empty()) levels.assign(implemented.begin(), implemented.end());
    for (int level : levels)
        if (!implemented.count(level)) {
            out << "explore: level " << level
                << " has no scene of its own yet (its scene is the placeholder)\n";
            return kExploreBadInput;
        }

    const std::vector<std::string> accepted =
        options.accepted.empty() ? std::vector<std::string>{} : readAccepted(options.accepted);
    std::vector<LevelGraph> graphs;
    int unaccepted = 0;
    for (int level : levels) {
        LevelGraph& graph = graphs.emplace_back();
        exploreLevel(level, options, pool, tableEndings[level], graph);
        const std::vector<std::string> written = writeLevelResults(graph, options.out);
        // Every scenario written must pass when played, as the tests play it.
        std::vector<Message> checks;
        for (const std::string& file : written) checks.push_back({"check", file});
        const std::vector<Message> results = pool.run(checks);
        // results[i] answers for written[i], as the checks were queued in that order. A check that
        // fails becomes a finding too, without a state, as the scenarios are already written.
        for (size_t i = 0; i < results.size(); ++i)
            if (results[i].empty() || results[i][0] != "passed")
                addFinding(graph,
                           "level " + std::to_string(level) + ": written scenario " + written[i] +
                               " does not pass",
                           results[i].size() > 1 ? results[i][1] : "");
        // After the checks, so that their failures are in findings.txt as well.
        writeFindings(graph, options.out);
        for (const Finding& finding : graph.findings) {
            const bool ok =
                std::find(accepted.begin(), accepted.end(), finding.key) != accepted.end();
            if (!ok) ++unaccepted;
            out << (ok ? "accepted: " : "FINDING: ") << finding.key
                << (finding.detail.empty() ? "" : " (" + finding.detail + ")") << "\n";
        }
    }
    if (options.totals) {
        *options.totals = {
            int(graphs.size()), 0, 0, 0,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()};
        for (const LevelGraph& graph : graphs) {
            options.totals->states += int(graph.states.size());
            options.totals->actions += graph.actionsTried;
            options.totals->races += graph.racesTried;
        }
    }
    const std::string table = summaryTable(graphs);
    out << "\n" << table;
    std::ofstream(options.out / "summary.md") << table;
    // Accepted findings are printed but do not count; a single one outside the list is enough to
    // change the exit code.
    if (unaccepted > 0) {
        out << unaccepted << " finding(s) not in the accepted list\n";
        return kExploreFindings;
    }
    return kExploreClean;
}

}  // namespace game
