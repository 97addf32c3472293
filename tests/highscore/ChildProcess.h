/*
 * Starts a program in a child process and returns its exit code with everything it wrote to its
 * two output streams. RunProgram makes the pipes and forks; the child goes through Exec and never
 * returns from it, while the parent drains the pipes with ReadBoth and only then waits for the
 * exit.
 */
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Runs a program in a working directory of its own and collects what it prints.
struct ChildResult {
    // Stays -1 if a pipe or the fork fails or a signal ends the child. Exec reports 126 for a
    // failed change of user and 127 for a failed chdir or execv.
    int exitCode = -1;
    std::string output;
    std::string errors;
};

struct ChildOptions {
    // Variables to set, or to unset when the value is empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    // Another user to run as; only root may ask for one.
    std::optional<std::pair<uid_t, gid_t>> user;
};

namespace child_process {
// Reads both pipes to their ends together, so that neither can fill and stall the child.
inline void ReadBoth(int outFd, int errFd, std::string& output, std::string& errors) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* texts[2] = {&output, &errors};
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, -1) < 0) {
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                // poll skips negative descriptors, so the finished pipe no longer wakes the loop.
                // The caller still closes the real one.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

[[noreturn]] inline void Exec(const std::string& program, std::vector<std::string>& args,
                              const std::string& workingDirectory, const ChildOptions& options) {
    for (const auto& [name, value] : options.environment) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    // The user goes last: once root is given up, the groups could no longer be changed.
    if (options.user && (setgroups(0, nullptr) != 0 || setgid(options.user->second) != 0 ||
                         setuid(options.user->first) != 0)) {
        _exit(126);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // Comes before execv, so a relative program path is looked up from the working directory.
    if (chdir(workingDirectory.c_str()) == 0) {
        execv(program.c_str(), argv.data());
    }
    _exit(127);
}
}  // namespace child_process

inline ChildResult RunProgram(const std::string& program, std::vector<std::string> args,
                              const std::string& workingDirectory,
                              const ChildOptions& options = {}) {
    int out[2];
    int err[2];
    if (pipe(out) != 0) {
        return {};
    }
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        child_process::Exec(program, args, workingDirectory, options);
    }
    // While the parent holds a write end, the pipe has no end of file and ReadBoth would wait
    // forever.
    close(out[1]);
    close(err[1]);
    ChildResult result;
    // Before waitpid, because a child blocked on a full pipe would never exit.
    child_process::ReadBoth(out[0], err[0], result.output, result.errors);
    close(out[0]);
    close(err[0]);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}
