#include "tests/support/ChildProcess.h"

#include "tests/support/MainLoop.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
    do {
        reaped = ::waitpid(child, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    return reaped == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int ChildProcess::run(const std::function<int()>& work) {
    const pid_t child = forkRunning(work);
    return child < 0 ? -1 : exitStatus(child);
}

bool ChildProcess::killWhen(const std::function<void()>& work, const std::function<bool()>& ready) {
    const pid_t child = forkRunning([&] {
        work();
        return 0;
    });
    if (child < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(kWaitSeconds));
    bool held = false;
    bool ended = false;
    int status = 0;
    while (!(held = ready()) && std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        // A short pause between looks at the condition, not a wait for something to happen.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        exitStatus(child);
    }
    return held;
}

} // namespace qvtest
