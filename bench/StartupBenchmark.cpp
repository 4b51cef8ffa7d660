#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/Window.h"
#include "bench/TemporaryHome.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// From main()'s first call to the first main-queue turn: the container loads the registry and
// builds the delegate, the launch sequence runs, and a block queued then runs. The process's own
// exec and loading are not in it.
void BM_StartupToFirstMainQueueTurn(benchmark::State& state) {
    qvbench::temporaryHome();
    auto application = platform::Application::shared();
    for (auto _ : state) {
        application->reset();
        QVApplicationContainer::install();
        auto delegate = std::make_shared<QVAppDelegate>();
        application->setDelegate(delegate);
        application->simulateLaunch();
        bool turned = false;
        platform::DispatchQueue::main()->async([&turned] { turned = true; });
        if (!platform::RunLoop::main().runUntil([&] { return turned; }, 60)) {
            state.SkipWithError("the main queue did not turn");
            break;
        }
        state.PauseTiming();
        delegate->window->setHidden(true);
        application->reset();
        QVApplicationContainer::reset();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstMainQueueTurn)->Unit(benchmark::kMillisecond);

extern "C" char** environ;

struct Launch {
    double secondsToFirstAnswer = 0;
    // Of the whole run, to its exit. On a virtual machine they can cost more than the launch's
    // instructions, and their count does not move with the machine's load.
    long pageFaults = 0;
};

// Runs `quovana --console` with "help" and "quit" waiting on its input, which its console queues
// before the launch, so the first byte of the answer marks the first main-queue turn. Nothing when
// it did not answer and exit cleanly.
std::optional<Launch> launch(std::array<char*, 3>& arguments) {
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    if (pipe(input.data()) != 0) return std::nullopt;
    if (pipe(output.data()) != 0) {
        close(input[0]);
        close(input[1]);
        return std::nullopt;
    }
    const std::string commands = "help\nquit\n";
    const bool written =
        write(input[1], commands.data(), commands.size()) == static_cast<ssize_t>(commands.size());
    close(input[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned =
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    char byte = 0;
    const bool answered = spawned == 0 && read(output[0], &byte, 1) == 1;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::array<char, 4096> rest{};
    while (read(output[0], rest.data(), rest.size()) > 0) {
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    if (spawned == 0) wait4(child, &status, 0, &usage);
    if (!written || !answered || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Launch{elapsed.count(), usage.ru_minflt + usage.ru_majflt};
}

// From exec of the application to its first main-queue turn, loading and static set-up included,
// for a returning start: one untimed launch first creates the store and folders that every later
// launch finds. Its servers are on a loopback port where nothing listens, and its data folder is a
// new one inside the benchmarks' own.
void BM_ExecToFirstMainQueueTurn(benchmark::State& state) {
    const auto home = qvbench::temporaryHome() / "exec";
    std::filesystem::create_directories(home);
    setenv("QUOVANA_HOME", home.c_str(), 1);
    setenv("QUOVANA_API_URL", "http://127.0.0.1:9/api/v1/", 1);
    setenv("QUOVANA_PUBSUB_URL", "http://127.0.0.1:9/", 1);
    std::string program = QV_QUOVANA_EXECUTABLE;
    std::string flag = "--console";
    std::array<char*, 3> arguments{program.data(), flag.data(), nullptr};
    if (!launch(arguments)) state.SkipWithError("quovana did not answer and exit");
    long pageFaults = 0;
    for (auto _ : state) {
        const auto launched = launch(arguments);
        if (!launched) {
            state.SkipWithError("quovana did not answer and exit");
            break;
        }
        state.SetIterationTime(launched->secondsToFirstAnswer);
        pageFaults += launched->pageFaults;
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(pageFaults), benchmark::Counter::kAvgIterations);
    unsetenv("QUOVANA_HOME");
    unsetenv("QUOVANA_API_URL");
    unsetenv("QUOVANA_PUBSUB_URL");
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
BENCHMARK(BM_ExecToFirstMainQueueTurn)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
