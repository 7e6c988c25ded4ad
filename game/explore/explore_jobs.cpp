#include "game/explore/explore_jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>

#include "engine/app/engine.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/achievements/achievement_manager.h"
#include "game/core/ui_game_manager.h"
#include "game/explore/level_session.h"
#include "game/scenario/scenario_file.h"

namespace game {

std::string joinLines(const StepLines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

StepLines splitLines(const std::string& text) {
    StepLines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

namespace {

// Job "levels": which levels have a scene of their own, and the named endings of the
// achievement table, as "level<TAB>name".
Message listLevels(const ExploreOptions& options) {
    LevelSession session(options.scenario, 1);
    StepLines lines;
    Settled settled;
    Message answer{"levels"};
    if (ScenarioRunner::Outcome problem = session.start(lines, settled))
        return {"problem", *problem};
    const UIGameManager* controller = UIGameManager::Instance.get();
    for (int level = 1; controller && level <= int(controller->gamePanelArray.size()); ++level) {
        const auto& root = controller->gamePanelArray[size_t(level - 1)];
        if (root && root->childCount() > 0) answer.push_back("L" + std::to_string(level));
    }
    if (AchievementManager::Instance)
        for (const AchievementData& ending :
             AchievementManager::Instance->achievement.first().achievementGrounps)
            answer.push_back("E" + std::to_string(ending.level) + "\t" + ending.achievementName);
    return answer;
}

// Sub-answers travel packed into one text of a worker's answer.
constexpr char kFieldSeparator = '\x1f';

}  // namespace

std::string pack(const Message& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i)
        text += (i ? std::string(1, kFieldSeparator) : "") + fields[i];
    return text;
}

Message unpack(const std::string& text) {
    Message fields;
    size_t from = 0;
    for (size_t at; (at = text.find(kFieldSeparator, from)) != std::string::npos; from = at + 1)
        fields.push_back(text.substr(from, at - from));
    fields.push_back(text.substr(from));
    return fields;
}

namespace {

// One step's answer: problem, digest, settled kind, panel, ending, picture, changed at once,
// the step's lines, errors, the scene's digest, what moves for ever, then the actions of the
// state reached. An action
// the runner refuses (its target moved away during the drag) answers {"refused", why}.
Message stepAnswer(LevelSession& session, const Settled& settled, bool changedAtOnce,
                   const StepLines& lines, const ScenarioRunner::Outcome& problem) {
    if (problem) return {"refused", *problem};
    std::string errors;
    for (const std::string& error : session.takeErrors()) errors += error + "\n";
    Message answer{"ok",
                   session.digest(),
                   std::to_string(int(settled.kind)),
                   settled.panel,
                   settled.ending,
                   settled.picture,
                   changedAtOnce ? "1" : "0",
                   joinLines(lines),
                   errors,
                   session.sceneDigest(),
                   settled.looping ? session.moving() : ""};
    if (settled.playersTurn())
        for (const PlayerAction& action : session.actions()) answer.push_back(action.encode());
    return answer;
}

// Reads a whole pipe until its writer ends.
std::string readToEnd(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    return text;
}

// Runs `work` in a fork() of this process (copy-on-write: game, routines and store as they
// are) and answers what it answered; {"crashed", why} when the copy died, {"failed", why}
// when no copy could be made.
std::string inFork(const std::function<std::string()>& work) {
    int answerPipe[2];
    if (::pipe(answerPipe) != 0)
        return pack({"failed", std::string("pipe: ") + std::strerror(errno)});
    const pid_t child = ::fork();
    if (child < 0) {
        const std::string why = std::string("fork: ") + std::strerror(errno);
        ::close(answerPipe[0]);
        ::close(answerPipe[1]);
        return pack({"failed", why});
    }
    if (child == 0) {
        ::close(answerPipe[0]);
        const std::string answer = work();
        for (size_t at = 0; at < answer.size();) {
            const ssize_t written = ::write(answerPipe[1], answer.data() + at, answer.size() - at);
            if (written <= 0) break;
            at += size_t(written);
        }
        std::_Exit(0);  // nothing of the copy is torn down: it shares the scratch folder
    }
    ::close(answerPipe[1]);
    std::string answer = readToEnd(answerPipe[0]);
    ::close(answerPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer.empty() ? pack({"crashed", describeExit(status)}) : answer;
}

// Races: what a player does while the step of `action` runs. At each of its moments every
// action offered then (locked or not) is tried in a copy, which lets the level settle; each
// answer is "via" kRaceMark step, the via naming both actions and the time between them.
std::vector<std::string> raceAnswers(LevelSession& session, const PlayerAction& action,
                                     const StepLines& stepLines, int frames,
                                     std::set<std::string>& raced) {
    std::vector<std::string> answers;
    // A moment that shows nothing new since an earlier one of the step (only things in
    // motion have moved on: a breathing rabbit's turn, the next stretch of a ride) would give
    // the same races again.
    if (!raced.insert(session.momentSignature()).second) return answers;
    char after[32];
    std::snprintf(after, sizeof after, "%.2f s later ", frames * engine::Engine::kFixedStep);
    for (const PlayerAction& other : session.actions(true)) {
        // Taps and drops on the level race its scripts; a pick, a merge and a drop back onto
        // the bar only move items between the scene and the bar.
        if (other.kind != PlayerAction::Kind::Tap && other.kind != PlayerAction::Kind::Drop)
            continue;
        StepLines lines = stepLines;
        if (frames > 0) lines.push_back(LevelSession::waitLine(frames));
        const std::string via = action.line + ", " + (frames > 0 ? after : "at once ") + other.line;
        answers.push_back(via + kRaceMark + inFork([&] {
                              Settled settled;
                              bool changedAtOnce = false;
                              const ScenarioRunner::Outcome problem =
                                  session.act(other, lines, settled, changedAtOnce);
                              return pack(
                                  stepAnswer(session, settled, changedAtOnce, lines, problem));
                          }));
    }
    return answers;
}

// Each action tried in a fork() of the state `session` is in, so every action starts from
// exactly that state; an action marked kRaceIt is raced, its answer followed by its races,
// kRaceSeparator before each. `problem`: why the state could not be reached.
std::vector<std::string> tryActions(LevelSession& session, const ScenarioRunner::Outcome& problem,
                                    const std::vector<std::string>& actions) {
    std::vector<std::string> answers;
    for (const std::string& marked : actions) {
        if (problem) {
            answers.push_back(pack({"failed", "the path does not play: " + *problem}));
            continue;
        }
        answers.push_back(inFork([&] {
            const bool races = marked.front() == kRaceIt;
            const PlayerAction action = PlayerAction::decode(marked.substr(1));
            StepLines stepLines;
            Settled stepSettled;
            bool changedAtOnce = false;
            std::vector<std::string> raced;
            std::set<std::string> racedMoments;
            LevelSession::RacePoint race;
            if (races)
                race = [&](int frames) {
                    for (std::string& one :
                         raceAnswers(session, action, stepLines, frames, racedMoments))
                        raced.push_back(std::move(one));
                };
            const ScenarioRunner::Outcome stepProblem =
                session.act(action, stepLines, stepSettled, changedAtOnce, race);
            std::string answer =
                pack(stepAnswer(session, stepSettled, changedAtOnce, stepLines, stepProblem));
            for (const std::string& one : raced) answer += kRaceSeparator + one;
            return answer;
        }));
    }
    return answers;
}

// A worker's game, started once per level and kept: each state is played in a fork() of it,
// so no state pays for a boot and the loading panel.
struct StartedLevel {
    int level = 0;
    std::unique_ptr<LevelSession> session;
    StepLines lines;
    Settled settled;
    ScenarioRunner::Outcome problem;
};

StartedLevel& startedLevel() {
    static StartedLevel started;
    return started;
}

// One game at a time in a process: the kept one ends before another starts.
void forgetStartedLevel() {
    startedLevel() = StartedLevel{};
}

StartedLevel& startLevel(const ExploreOptions& options, int level) {
    StartedLevel& started = startedLevel();
    if (started.session && started.level == level) return started;
    forgetStartedLevel();
    started.level = level;
    started.session = std::make_unique<LevelSession>(options.scenario, level);
    started.problem = started.session->start(started.lines, started.settled);
    // A SQLite connection must not be carried across fork(): two processes writing one file
    // through one connection corrupt it. The copies each get the values in memory instead.
    engine::Store::moveToMemory();
    return started;
}

// Answers of several actions in one text, and back (they hold the other separators).
constexpr char kAnswerSeparator = '\x1c';

// The state that `path` reaches, played in a fork() of the level's start, and each action
// tried from it. Job "expand": level, path, actions (each marked kRaceIt or kJustTry); no
// actions: the start itself.
Message expandState(const ExploreOptions& options, int level, const StepLines& path,
                    const std::vector<std::string>& actions) {
    StartedLevel& started = startLevel(options, level);
    LevelSession& session = *started.session;
    if (actions.empty())
        return {pack(stepAnswer(session, started.settled, false, started.lines, started.problem))};
    const std::string all = inFork([&] {
        ScenarioRunner::Outcome problem = started.problem;
        if (!problem) problem = session.replay(path);
        session.takeErrors();  // reported when the path itself was taken
        std::string joined;
        for (const std::string& one : tryActions(session, problem, actions))
            joined += (joined.empty() ? "" : std::string(1, kAnswerSeparator)) + one;
        return joined;
    });
    Message answers;
    size_t from = 0;
    for (size_t at; (at = all.find(kAnswerSeparator, from)) != std::string::npos; from = at + 1)
        answers.push_back(all.substr(from, at - from));
    answers.push_back(all.substr(from));
    // The copy that played the path died: the job answers so as a whole (the explorer tries
    // its actions again one by one).
    if (answers.size() != actions.size()) return unpack(all);
    return answers;
}

// Job "check": plays a written scenario file as the tests do.
Message checkScenario(const ExploreOptions& options, const std::string& file) {
    std::ostringstream report;
    const int status = runScenarioFile(file, options.scenario, report);
    return {status == kScenarioPassed ? "passed" : "failed", report.str()};
}

}  // namespace

void endJobs() {
    forgetStartedLevel();
}

Message runJob(const ExploreOptions& options, const Message& job) {
    engine::Log::setEchoToStderr(false);
    engine::Log::clearCaptured();
    if (job[0] != "expand") forgetStartedLevel();
    if (job[0] == "levels") return listLevels(options);
    if (job[0] == "check") return checkScenario(options, job[1]);
    return expandState(options, std::stoi(job[1]), splitLines(job[2]),
                       std::vector<std::string>(job.begin() + 3, job.end()));
}

Step readStep(const std::string& text) {
    Step step;
    std::string packed = text;
    if (const size_t race = text.find(kRaceSeparator); race != std::string::npos) {
        packed = text.substr(0, race);
        for (size_t from = race + 1;;) {
            const size_t to = text.find(kRaceSeparator, from);
            const std::string one = text.substr(from, to == std::string::npos ? to : to - from);
            const size_t mark = one.find(kRaceMark);
            Step raced = readStep(one.substr(mark + 1));
            raced.via = one.substr(0, mark);
            step.races.push_back(std::move(raced));
            if (to == std::string::npos) break;
            from = to + 1;
        }
    }
    const Message answer = unpack(packed);
    if (answer.size() < 11) {
        const std::string why = answer.size() > 1 ? answer[1] : "no answer";
        (answer[0] == "failed"    ? step.failed
         : answer[0] == "refused" ? step.refused
                                  : step.crashed) = why;
        return step;
    }
    step.digest = answer[1];
    step.settled.kind = Settled::Kind(std::stoi(answer[2]));
    step.settled.panel = answer[3];
    step.settled.ending = answer[4];
    step.settled.picture = answer[5];
    step.changedAtOnce = answer[6] == "1";
    step.lines = splitLines(answer[7]);
    step.errors = splitLines(answer[8]);
    step.sceneDigest = answer[9];
    step.moving = splitLines(answer[10]);
    for (size_t i = 11; i < answer.size(); ++i)
        step.actions.push_back(PlayerAction::decode(answer[i]));
    return step;
}

}  // namespace game
