#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace store_files {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline fs::path withSuffix(const fs::path& file, const char* suffix) {
    return fs::path(file.string() + suffix);
}

// Runs SQL on the file through a connection of its own, as another program would; answers
// SQLite's message when it failed, else empty.
inline std::string runSql(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    std::string problem;
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        problem = sqlite3_errmsg(connection);
    sqlite3_close(connection);
    return problem;
}

// Every entry of the store file, read without changing it (no journal rolled back, no log
// folded in), as "value" texts by key.
inline std::map<std::string, std::string> entriesOf(const fs::path& file) {
    std::map<std::string, std::string> entries;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            connection, "SELECT key, value FROM entries",
            [](void* out, int, char** values, char**) {
                (*static_cast<std::map<std::string, std::string>*>(out))[values[0]] =
                    values[1] != nullptr ? values[1] : "";
                return 0;
            },
            &entries, nullptr);
    sqlite3_close(connection);
    return entries;
}

// Runs `work` in a child process and answers what it wrote to its pipe (at most 64 KB), or
// "hang" when it did not end within `seconds` (it is then killed), or "crash" when it died.
template <class Work>
std::string inChild(Work work, int seconds = 20) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string answer = work();
        ssize_t written = write(ends[1], answer.data(), answer.size());
        _exit(written == ssize_t(answer.size()) ? 0 : 1);
    }
    close(ends[1]);
    int status = 0;
    bool ended = false;
    for (int tenth = 0; tenth < seconds * 10 && !ended; ++tenth) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) usleep(100000);
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        close(ends[0]);
        return "hang";
    }
    std::string answer;
    char buffer[65536];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, size_t(n));
    close(ends[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "crash";
    return answer;
}

}  // namespace store_files
