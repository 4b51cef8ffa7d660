#pragma once

#include <cstdint>
#include <map>
#include <string>

// The times each thread of this process went to sleep and was woken (its voluntary context
// switches), by thread id; a thread's name beside it says whose it is.
struct ThreadWakeUps {
    struct Thread {
        std::string name;
        uint64_t wakeUps = 0;
    };
    std::map<int, Thread> threads;

    static ThreadWakeUps now();
    // Wake-ups since `earlier` of the threads that lived through both, leaving out `exceptThread`
    // and the threads named `exceptName`.
    uint64_t since(const ThreadWakeUps& earlier, int exceptThread,
                   const std::string& exceptName) const;
};
