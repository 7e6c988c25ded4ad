/*
 * Runs jobs in forked child processes and returns their answers in the order of the jobs. Each
 * worker has one pipe for jobs and one for answers, and the messages on both are texts preceded by
 * their lengths. run() gives an idle worker one job at a time and sleeps in poll() until an answer
 * or a closed pipe shows up. The work function runs in the child, so what it changes in memory
 * stays there, and only the returned message reaches the caller.
 */
#include "game/explore/worker_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>

namespace game {
namespace {

// A write may take only part of the bytes, so it is repeated from where it stopped.
bool writeAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, at, size);
        if (written <= 0) return false;
        at += written;
        size -= size_t(written);
    }
    return true;
}

// The pipe closing before all the bytes have come counts as failure, like an error.
bool readAll(int fd, void* data, size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = ::read(fd, at, size);
        if (got <= 0) return false;
        at += got;
        size -= size_t(got);
    }
    return true;
}

// A message on a pipe: its count of texts, then each text's length and bytes.
bool send(int fd, const Message& message) {
    // The message {"ab"} becomes 10 bytes: the count 1 and the length 2 in four bytes each, then
    // the text. Lengths keep the machine's own byte order, as both ends run on the same machine.
    std::string bytes;
    auto addLength = [&](uint32_t n) { bytes.append(reinterpret_cast<const char*>(&n), 4); };
    addLength(uint32_t(message.size()));
    for (const std::string& text : message) {
        addLength(uint32_t(text.size()));
        bytes += text;
    }
    return writeAll(fd, bytes.data(), bytes.size());
}

std::optional<Message> receive(int fd) {
    uint32_t count = 0;
    // A pipe closed between two messages ends here, which is how a worker learns that no more jobs
    // will come.
    if (!readAll(fd, &count, 4)) return std::nullopt;
    Message message(count);
    for (std::string& text : message) {
        uint32_t length = 0;
        if (!readAll(fd, &length, 4)) return std::nullopt;
        text.resize(length);
        if (length > 0 && !readAll(fd, text.data(), length)) return std::nullopt;
    }
    return message;
}

}  // namespace

// Ignoring SIGPIPE holds for the whole process: writing to a worker that has died then fails with
// an error and does not kill the explorer.
WorkerPool::WorkerPool(int workers, std::function<Message(const Message&)> work)
    : work_(std::move(work)) {
    ::signal(SIGPIPE, SIG_IGN);
    for (int i = 0; i < workers; ++i) workers_.push_back(spawn());
}

WorkerPool::~WorkerPool() {
    for (Worker& worker : workers_) stop(worker);
}

WorkerPool::Worker WorkerPool::spawn() {
    // In each pair, [0] is the end to read from and [1] the end to write to.
    int jobs[2], answers[2];
    if (::pipe(jobs) != 0 || ::pipe(answers) != 0) std::abort();
    const int pid = ::fork();
    if (pid == 0) {
        ::close(jobs[1]);
        ::close(answers[0]);
        // The earlier workers' pipes are the explorer's, not this worker's.
        for (Worker& other : workers_) {
            ::close(other.toWorker);
            ::close(other.fromWorker);
        }
        while (std::optional<Message> job = receive(jobs[0]))
            if (!send(answers[1], work_(*job))) break;
        // Leaves without running destructors or exit handlers, which belong to the state copied
        // from the explorer.
        std::_Exit(0);
    }
    ::close(jobs[0]);
    ::close(answers[1]);
    return {pid, jobs[1], answers[0]};
}

// The pipes are closed before the wait: an idle worker only ends when its job pipe does, so
// waiting first would hang. The pid of -1 makes a second call do nothing.
void WorkerPool::stop(Worker& worker) {
    if (worker.pid < 0) return;
    ::close(worker.toWorker);
    ::close(worker.fromWorker);
    ::waitpid(worker.pid, nullptr, 0);
    worker.pid = -1;
}

// Needs at least one worker unless there are no jobs.
std::vector<Message> WorkerPool::run(const std::vector<Message>& jobs) {
    std::vector<Message> answers(jobs.size());
    // The index of the job each worker has, or -1 when it is idle.
    std::vector<long> busyWith(workers_.size(), -1);
    size_t next = 0, done = 0;
    while (done < jobs.size()) {
        for (size_t w = 0; w < workers_.size() && next < jobs.size(); ++w)
            if (busyWith[w] < 0) {
                busyWith[w] = long(next);
                // The result of the send is not looked at: the worker counts as busy either way,
                // and a dead one shows itself through its answer pipe below.
                send(workers_[w].toWorker, jobs[next++]);
            }
        std::vector<pollfd> waiting;
        // poll() skips negative descriptors, so idle workers keep their place and index w means
        // the same worker in both lists.
        for (size_t w = 0; w < workers_.size(); ++w)
            waiting.push_back({busyWith[w] >= 0 ? workers_[w].fromWorker : -1, POLLIN, 0});
        if (::poll(waiting.data(), waiting.size(), -1) < 0) continue;
        for (size_t w = 0; w < workers_.size(); ++w) {
            if (busyWith[w] < 0 || !(waiting[w].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            std::optional<Message> answer = receive(workers_[w].fromWorker);
            if (!answer) {
                stop(workers_[w]);
                workers_[w] = spawn();
                // The job is not tried again; this single text stands as its answer.
                answer = Message{"crashed"};
            }
            // Stored by job, not by arrival: if job 1 finishes before job 0, it still lands in
            // answers[1].
            answers[size_t(busyWith[w])] = std::move(*answer);
            busyWith[w] = -1;
            ++done;
        }
    }
    return answers;
}

}  // namespace game
