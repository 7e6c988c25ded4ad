#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// A message between the explorer and its workers: a list of texts.
using Message = std::vector<std::string>;

// J worker processes forked before any game exists, each answering one job at a time with
// `work`. Jobs go out as workers become free; answers come back in the order of the jobs.
class WorkerPool {
public:
    WorkerPool(int workers, std::function<Message(const Message&)> work);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs every job and answers their answers, in the order of `jobs`. A worker that dies
    // (a crash in the game) answers its job with {"crashed"} and is replaced.
    std::vector<Message> run(const std::vector<Message>& jobs);

private:
    struct Worker {
        int pid = -1;
        int toWorker = -1;
        int fromWorker = -1;
    };
    Worker spawn();
    void stop(Worker& worker);

    std::function<Message(const Message&)> work_;
    std::vector<Worker> workers_;
};

}  // namespace game
