/*
 * Spreads jobs over forked child processes, so that a crash during one job costs that job and not
 * the run. The constructor forks the workers, each tied to the pool by two pipes, one for jobs and
 * one for answers, and each loops on receive, work_ and send. run hands out the jobs, waits with
 * poll and files each answer under its job's index. End of file carries control: a closed job pipe
 * tells a worker to finish, and a closed answer pipe tells the pool that a worker is gone.
 */
#include "game/explore/worker_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace game {
namespace {

// A pipe may take fewer bytes than offered, so the loop carries on from where the last write
// stopped.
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

// False also means end of file, since read gives 0 once all write ends are closed; both sides rely
// on this to notice that the other has gone.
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
    std::string bytes;
    // The four bytes go out in native order, as both ends run on one machine: {"ab"} becomes 4 + 4
    // + 2 = 10 bytes.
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

// Has to run before another call can change errno, so spawn records the problem first and closes
// the pipes afterwards.
std::string systemError(const char* call) {
    return std::string(call) + ": " + std::strerror(errno);
}

}  // namespace

std::string describeExit(int waitStatus) {
    if (WIFSIGNALED(waitStatus))
        return "killed by signal " + std::to_string(WTERMSIG(waitStatus)) + " (" +
               strsignal(WTERMSIG(waitStatus)) + ")";
    if (WIFEXITED(waitStatus))
        return "exited with status " + std::to_string(WEXITSTATUS(waitStatus));
    return "ended with wait status " + std::to_string(waitStatus);
}

WorkerPool::WorkerPool(int workers, std::function<Message(const Message&)> work,
                       std::function<void()> atEnd)
    : work_(std::move(work)), atEnd_(std::move(atEnd)) {
    ::signal(SIGPIPE, SIG_IGN);
    for (int i = 0; i < workers; ++i)
        if (std::optional<Worker> worker = spawn()) workers_.push_back(*worker);
}

WorkerPool::~WorkerPool() {
    for (Worker& worker : workers_) stop(worker);
}

// Only the parent returns from here; the child stays in its job loop and leaves through _Exit.
std::optional<WorkerPool::Worker> WorkerPool::spawn() {
    int jobs[2], answers[2];
    if (::pipe(jobs) != 0) {
        problem_ = systemError("pipe");
        return std::nullopt;
    }
    if (::pipe(answers) != 0) {
        problem_ = systemError("pipe");
        for (int fd : jobs) ::close(fd);
        return std::nullopt;
    }
    const int pid = ::fork();
    if (pid < 0) {
        problem_ = systemError("fork");
        for (int fd : {jobs[0], jobs[1], answers[0], answers[1]}) ::close(fd);
        return std::nullopt;
    }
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
        if (atEnd_) atEnd_();
        std::_Exit(0);
    }
    ::close(jobs[0]);
    ::close(answers[1]);
    return Worker{pid, jobs[1], answers[0]};
}

int WorkerPool::stop(Worker& worker) {
    int status = 0;
    if (worker.pid < 0) return status;
    ::close(worker.toWorker);
    ::close(worker.fromWorker);
    ::waitpid(worker.pid, &status, 0);
    // Marks the worker as stopped, so a second stop neither closes nor waits again.
    worker.pid = -1;
    return status;
}

std::vector<Message> WorkerPool::run(const std::vector<Message>& jobs) {
    std::vector<Message> answers(jobs.size());
    std::vector<long> busyWith(workers_.size(), -1);
    size_t next = 0, done = 0;
    while (done < jobs.size()) {
        if (workers_.empty()) {  // none could be started again: the rest cannot be done
            // The jobs handed out have their answers by now, so next equals done and both reach
            // the end together.
            for (; next < jobs.size(); ++next, ++done)
                answers[next] = {"failed", problem_.value_or("no worker")};
            break;
        }
        for (size_t w = 0; w < workers_.size() && next < jobs.size(); ++w)
            if (busyWith[w] < 0) {
                busyWith[w] = long(next);
                // The result can be ignored: a dead worker's answer pipe reports a hang-up, and
                // the job is then answered as crashed below.
                send(workers_[w].toWorker, jobs[next++]);
            }
        std::vector<pollfd> waiting;
        // poll skips a negative descriptor, so idle workers keep their place and waiting[w]
        // matches workers_[w].
        for (size_t w = 0; w < workers_.size(); ++w)
            waiting.push_back({busyWith[w] >= 0 ? workers_[w].fromWorker : -1, POLLIN, 0});
        if (::poll(waiting.data(), waiting.size(), -1) < 0) continue;
        // Goes backwards because an erase shifts only the entries after w, which are already
        // handled.
        for (size_t w = workers_.size(); w-- > 0;) {
            if (busyWith[w] < 0 || !(waiting[w].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const size_t job = size_t(busyWith[w]);
            busyWith[w] = -1;
            ++done;
            if (std::optional<Message> answer = receive(workers_[w].fromWorker)) {
                answers[job] = std::move(*answer);
                continue;
            }
            answers[job] = {"crashed", describeExit(stop(workers_[w]))};
            if (std::optional<Worker> fresh = spawn()) {
                workers_[w] = *fresh;
            } else {
                workers_.erase(workers_.begin() + long(w));
                busyWith.erase(busyWith.begin() + long(w));
            }
        }
    }
    return answers;
}

}  // namespace game
