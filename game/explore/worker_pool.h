#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A message between the explorer and its workers: a list of texts.
using Message = std::vector<std::string>;

// Why a child process ended, for a report: "killed by signal 11 (Segmentation fault)",
// "exited with status 3".
std::string describeExit(int waitStatus);

// J worker processes forked before any game exists, each answering one job at a time with
// `work`. Jobs go out as workers become free; answers come back in the order of the jobs.
class WorkerPool {
public:
    // A worker that cannot be started (no pipe, no fork) is left out; problem() tells why.
    // `atEnd` runs in each worker when it is told to stop (it ends with _Exit, which tears
    // nothing down).
    WorkerPool(int workers, std::function<Message(const Message&)> work,
               std::function<void()> atEnd = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs every job and answers their answers, in the order of `jobs`. A worker that dies
    // (a crash in the game) answers its job with {"crashed", why} and is replaced; once no
    // worker can be started, the jobs left answer {"failed", why}.
    std::vector<Message> run(const std::vector<Message>& jobs);

    // Why the last worker could not be started ("fork: Cannot allocate memory"), or none.
    const std::optional<std::string>& problem() const { return problem_; }
    int workerCount() const { return int(workers_.size()); }

private:
    struct Worker {
        int pid = -1;
        int toWorker = -1;
        int fromWorker = -1;
    };
    std::optional<Worker> spawn();
    // Closes the pipes and waits for the worker; answers how it ended.
    int stop(Worker& worker);

    std::function<Message(const Message&)> work_;
    std::function<void()> atEnd_;
    std::vector<Worker> workers_;
    std::optional<std::string> problem_;
};

}  // namespace game
