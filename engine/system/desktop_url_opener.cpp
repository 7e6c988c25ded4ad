// The desktop's opener of web addresses: xdg-open, in a process of its own.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/log/log.h"
#include "engine/system/url_opener.h"

extern char** environ;

namespace engine {

void openUrlOnDesktop(const std::string& url) {
    // A short-lived middle process spawns the opener and exits at once, so the opener is adopted
    // and reaped by init: the game waits only for the middle process (until exec succeeded),
    // never for the browser, and leaves no zombie behind.
    pid_t middle = fork();
    if (middle < 0) {
        Log::error("open url: cannot start a process for xdg-open");
        return;
    }
    if (middle == 0) {
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        pid_t opener = 0;
        _exit(posix_spawnp(&opener, "xdg-open", nullptr, nullptr, argv, environ) == 0 ? 0 : 127);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Log::error("open url: xdg-open could not be started for " + url);
}

}  // namespace engine
