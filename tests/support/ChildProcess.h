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
};

} // namespace qvtest
