/*
 * Runs work in a forked child or a program in a spawned one, then waits and reduces the end of the
 * process to one status. runProgram also collects standard error through a pipe.
 */
#include "tests/support/ChildProcess.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qvtest {

namespace {

pid_t forkRunning(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    return child;
}

int exitStatus(pid_t child) {
    int status = 0;
    pid_t reaped;
    // A signal can interrupt the wait without the child having ended, so EINTR retries.
    do {
        reaped = ::waitpid(child, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    // A child killed by a signal gives -1; a normal exit keeps only the low eight bits, so 256
    // reads as 0.
    return reaped == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), static_cast<size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

} // namespace

int ChildProcess::run(const std::function<int()>& work) {
    const pid_t child = forkRunning(work);
    return child < 0 ? -1 : exitStatus(child);
}

ChildProcess::Outcome ChildProcess::runProgram(const std::vector<std::string>& arguments) {
    Outcome outcome;
    std::array<int, 2> errors{};
    // Close-on-exec leaves the program with only the copy made as its standard error.
    if (arguments.empty() || ::pipe2(errors.data(), O_CLOEXEC) != 0) return outcome;
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (auto& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errors[1]);
    // The parent's write end is already closed, or this read would never see the end. Reading
    // comes before waiting, since a child blocked on a full pipe could not exit.
    outcome.standardError = readToEnd(errors[0]);
    ::close(errors[0]);
    if (spawned == 0) outcome.status = exitStatus(child);
    return outcome;
}

} // namespace qvtest
