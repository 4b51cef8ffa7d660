/*
 * Takes snapshots of the process's threads from Linux's /proc/self/task and subtracts one from
 * another to count the wake-ups in between.
 */
#include "bench/ThreadWakeUps.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

uint64_t voluntarySwitches(const std::filesystem::path& status) {
    constexpr std::string_view kKey = "voluntary_ctxt_switches:";
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);) {
        // Matching at position 0 passes over the "nonvoluntary_ctxt_switches:" line, which
        // contains the same key; stoull skips the blank before the number.
        if (line.rfind(kKey, 0) == 0) return std::stoull(line.substr(kKey.size()));
    }
    return 0;
}

} // namespace

ThreadWakeUps ThreadWakeUps::now() {
    ThreadWakeUps result;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const int id = std::stoi(task.path().filename().string());
        result.threads[id] = {firstLine(task.path() / "comm"),
                              voluntarySwitches(task.path() / "status")};
    }
    return result;
}

uint64_t ThreadWakeUps::since(const ThreadWakeUps& earlier, int exceptThread,
                              const std::string& exceptName) const {
    uint64_t total = 0;
    for (const auto& [id, thread] : threads) {
        // A thread at 40 earlier and 55 now adds 15. One that started in between has no earlier
        // count to subtract, so it adds nothing.
        const auto before = earlier.threads.find(id);
        if (id == exceptThread || thread.name == exceptName || before == earlier.threads.end())
            continue;
        total += thread.wakeUps - before->second.wakeUps;
    }
    return total;
}
