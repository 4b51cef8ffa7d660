#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qvtest {

// Work in a forked child process, for faults that need a process that dies or runs under its own
// limits. The child runs only `work` and leaves with _exit, so none of the parent's state is torn
// down twice.
class ChildProcess {
public:
    struct Outcome {
        // -1 when the process did not exit normally.
        int status = -1;
        std::string standardError;
    };

    // Runs `work` in a child and returns its result as the child's exit status (-1 when the child
    // did not exit normally).
    static int run(const std::function<int()>& work);

    // Runs a program, its path first, to its end: for faults that show only as a whole process,
    // with its statics and thread_locals, ends.
    static Outcome runProgram(const std::vector<std::string>& arguments);
};

} // namespace qvtest
