#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// From main()'s first call to the first main-queue turn: the container loads the registry and
// builds the delegate, the launch sequence runs, and a block queued then runs. The process's own
// exec and loading are not in it.
void BM_StartupToFirstMainQueueTurn(benchmark::State& state) {
    const auto home = std::filesystem::temp_directory_path() / "quovana-bench-startup";
    std::filesystem::create_directories(home);
    setenv("QUOVANA_HOME", home.c_str(), 1);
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
    unsetenv("QUOVANA_HOME");
}
BENCHMARK(BM_StartupToFirstMainQueueTurn)->Unit(benchmark::kMillisecond);

} // namespace
