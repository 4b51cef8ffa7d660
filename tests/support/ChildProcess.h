#pragma once

#include <functional>

namespace qvtest {

// Work in a forked child process, for faults that need a process that dies or runs under its own
// limits. The child runs only `work` and leaves with _exit, so none of the parent's state is torn
// down twice.
class ChildProcess {
public:
    // Runs `work` in a child and returns its result as the child's exit status (-1 when the child
    // did not exit normally).
    static int run(const std::function<int()>& work);
    // Runs `work` in a child until `ready` holds in this process, checked until the wait bound
    // passes, then kills the child with SIGKILL and reaps it. False when `ready` never held or the
    // child ended first.
    static bool killWhen(const std::function<void()>& work, const std::function<bool()>& ready);
};

} // namespace qvtest
