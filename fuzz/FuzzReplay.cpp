/*
 * Looks up a target by name in a fixed table, gathers the regular files of the given folders, then
 * feeds the bytes of each to that target within this one process. A broken promise aborts the
 * whole run at that file, so the closing count is printed only when every input passed. The exit
 * code is 2 for a missing or unknown target and 1 when there are no inputs.
 */
#include "fuzz/FuzzTargets.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// Runs every file of the given folders through one target, the way the fuzzer would, so the seed
// and crash inputs are checked on every build: fuzz_replay <target> <folder>...
int main(int argc, char** argv) {
    const std::map<std::string, int (*)(const uint8_t*, size_t)> targets = {
        {"Base64", fuzzBase64},
        {"ConsoleCommandLine", fuzzConsoleCommandLine},
        {"CSV", fuzzCSV},
        {"FeedPage", fuzzFeedPage},
        {"HTMLConverter", fuzzHTMLConverter},
        {"ImageDecoder", fuzzImageDecoder},
        {"ResponseValidator", fuzzResponseValidator},
        {"URL", fuzzURL},
    };
    auto target = argc > 1 ? targets.find(argv[1]) : targets.end();
    if (target == targets.end()) {
        std::cerr << "usage: fuzz_replay <target> <folder>...; targets:";
        for (const auto& [name, run] : targets)
            std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        // Only files directly inside a folder are taken; subfolders are not entered.
        for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    // Finding no files is a failure, so a run that checked nothing cannot look like a pass.
    if (inputs.empty()) {
        std::cerr << "no inputs\n";
        return 1;
    }
    for (const auto& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        // The name is flushed before the target runs, so after an abort the last name printed is
        // the input that caused it.
        std::cout << path.filename().string() << '\n' << std::flush;
        target->second(bytes.data(), bytes.size());
    }
    std::cout << inputs.size() << " inputs passed\n";
    return 0;
}
