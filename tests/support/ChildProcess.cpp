#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <sys/wait.h>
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

} // namespace qvtest
