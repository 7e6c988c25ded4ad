#include "game/explore/explore_jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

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
// the step's lines, errors, then the actions of the state reached.
Message stepAnswer(LevelSession& session, const Settled& settled, bool changedAtOnce,
                   const StepLines& lines, const ScenarioRunner::Outcome& problem) {
    std::string errors;
    for (const std::string& error : session.takeErrors()) errors += error + "\n";
    if (problem) errors += "the action failed: " + *problem + "\n";
    Message answer{
        "ok",           session.digest(), std::to_string(int(settled.kind)), settled.panel,
        settled.ending, settled.picture,  changedAtOnce ? "1" : "0",         joinLines(lines),
        errors};
    if (settled.kind == Settled::Kind::Quiet)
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

// The state that `path` reaches, played once from a fresh start; then each action tried in a
// fork() of it (copy-on-write: game, routines and store as they are), so every action starts
// from exactly that state. Job "expand": level, path, actions; no actions: the start itself.
Message expandState(const ExploreOptions& options, int level, const StepLines& path,
                    const std::vector<std::string>& actions) {
    LevelSession session(options.scenario, level);
    StepLines lines;
    Settled settled;
    ScenarioRunner::Outcome problem = session.start(lines, settled);
    if (actions.empty()) return {pack(stepAnswer(session, settled, false, lines, problem))};
    if (!problem) problem = session.replay(path);
    session.takeErrors();  // reported when the path itself was taken
    engine::Store::moveToMemory();
    Message answers;
    for (const std::string& encoded : actions) {
        if (problem) {
            answers.push_back(pack({"failed", "the path does not play: " + *problem}));
            continue;
        }
        int answerPipe[2];
        if (::pipe(answerPipe) != 0) {
            answers.push_back(pack({"failed", std::string("pipe: ") + std::strerror(errno)}));
            continue;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            answers.push_back(pack({"failed", std::string("fork: ") + std::strerror(errno)}));
            ::close(answerPipe[0]);
            ::close(answerPipe[1]);
            continue;
        }
        if (child == 0) {
            ::close(answerPipe[0]);
            StepLines stepLines;
            Settled stepSettled;
            bool changedAtOnce = false;
            const ScenarioRunner::Outcome stepProblem =
                session.act(PlayerAction::decode(encoded), stepLines, stepSettled, changedAtOnce);
            const std::string answer =
                pack(stepAnswer(session, stepSettled, changedAtOnce, stepLines, stepProblem));
            for (size_t at = 0; at < answer.size();) {
                const ssize_t written =
                    ::write(answerPipe[1], answer.data() + at, answer.size() - at);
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
        answers.push_back(answer.empty() ? pack({"crashed", describeExit(status)}) : answer);
    }
    return answers;
}

// Job "check": plays a written scenario file as the tests do.
Message checkScenario(const ExploreOptions& options, const std::string& file) {
    std::ostringstream report;
    const int status = runScenarioFile(file, options.scenario, report);
    return {status == kScenarioPassed ? "passed" : "failed", report.str()};
}

}  // namespace

Message runJob(const ExploreOptions& options, const Message& job) {
    engine::Log::setEchoToStderr(false);
    engine::Log::clearCaptured();
    if (job[0] == "levels") return listLevels(options);
    if (job[0] == "check") return checkScenario(options, job[1]);
    return expandState(options, std::stoi(job[1]), splitLines(job[2]),
                       std::vector<std::string>(job.begin() + 3, job.end()));
}

Step readStep(const std::string& packed) {
    const Message answer = unpack(packed);
    Step step;
    if (answer.size() < 9) {
        const std::string why = answer.size() > 1 ? answer[1] : "no answer";
        (answer[0] == "failed" ? step.failed : step.crashed) = why;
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
    for (size_t i = 9; i < answer.size(); ++i)
        step.actions.push_back(PlayerAction::decode(answer[i]));
    return step;
}

}  // namespace game
