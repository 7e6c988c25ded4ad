// The desktop's opener of web addresses: xdg-open, in a process of its own, watched so that the
// player hears of a page no browser could open.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/system/url_opener.h"

extern char** environ;

namespace engine {
namespace {

// What the watcher of one opener writes to the game: a byte when xdg-open has started (or could
// not be), and one when it has ended, successfully or not.
constexpr unsigned char kStarted = 's';
constexpr unsigned char kNotStarted = 'n';
constexpr unsigned char kOpened = 'o';
constexpr unsigned char kFailed = 'f';

struct Watched {
    int fd;  // the read end of the watcher's pipe, non-blocking
    std::string url;
};

struct OpenerState {
    std::vector<Watched> watched;
    std::function<void(const std::string&)> onFailure;
};

OpenerState& openers() {
    static OpenerState state;
    return state;
}

void reportFailure(const std::string& url, const std::string& why) {
    Log::error("open url: " + why + " for " + url);
    if (openers().onFailure) openers().onFailure(url);
}

// The watcher, a grandchild of the game adopted by init: starts xdg-open, tells the game
// whether it started, waits for it and tells how it ended.
[[noreturn]] void watchOpener(const std::string& url, int out) {
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t opener = 0;
    const bool started = posix_spawnp(&opener, "xdg-open", nullptr, nullptr, argv, environ) == 0;
    unsigned char verdict = started ? kStarted : kNotStarted;
    if (write(out, &verdict, 1) != 1 || !started) _exit(0);
    int status = 0;
    while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
    }
    verdict = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kOpened : kFailed;
    if (write(out, &verdict, 1) != 1) _exit(0);
    _exit(0);
}

}  // namespace

void openUrlOnDesktop(const std::string& url) {
    // A short-lived middle process starts the watcher and exits at once, so the watcher (and
    // xdg-open under it) is adopted and reaped by init: the game waits only for the middle
    // process and the watcher's first byte (until exec succeeded), never for the browser, and
    // leaves no zombie behind. The watcher's second byte comes later, read by pollUrlOpeners.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        reportFailure(url, "cannot make a pipe for xdg-open");
        return;
    }
    const pid_t middle = fork();
    if (middle < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        reportFailure(url, "cannot start a process for xdg-open");
        return;
    }
    if (middle == 0) {
        close(pipeEnds[0]);
        const pid_t watcher = fork();
        if (watcher == 0) watchOpener(url, pipeEnds[1]);
        _exit(watcher > 0 ? 0 : 127);
    }
    close(pipeEnds[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    unsigned char verdict = kNotStarted;
    ssize_t got = -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        while ((got = read(pipeEnds[0], &verdict, 1)) < 0 && errno == EINTR) {
        }
    if (got != 1 || verdict != kStarted) {
        close(pipeEnds[0]);
        reportFailure(url, "xdg-open could not be started");
        return;
    }
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    openers().watched.push_back({pipeEnds[0], url});
}

void pollUrlOpeners() {
    std::vector<Watched>& watched = openers().watched;
    for (size_t i = 0; i < watched.size();) {
        unsigned char verdict = 0;
        const ssize_t got = read(watched[i].fd, &verdict, 1);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            ++i;  // xdg-open still runs (it may wait for the browser to close)
            continue;
        }
        const Watched done = watched[i];
        close(done.fd);
        watched.erase(watched.begin() + long(i));
        // Nothing read: the watcher went away without a word (killed); nothing to tell.
        if (got == 1 && verdict == kFailed) reportFailure(done.url, "no browser could be started");
    }
}

void setUrlFailureListener(std::function<void(const std::string& url)> listener) {
    openers().onFailure = std::move(listener);
}

}  // namespace engine
