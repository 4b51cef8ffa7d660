/*
 * Measures what it costs to queue small blocks on the main queue and run them, first from the main
 * thread itself and then from a pool worker. In both cases the benchmark's thread has to turn the
 * main run loop, since the blocks run nowhere else.
 */
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"

#include <benchmark/benchmark.h>

#include <atomic>

using platform::DispatchQueue;
using platform::RunLoop;

namespace {

// Blocks queued on the main thread, then run in one turn.
void BM_MainQueueAsyncFromMainThread(benchmark::State& state) {
    const auto batch = state.range(0);
    auto main = DispatchQueue::main();
    int64_t ran = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < batch; ++i)
            main->async([&ran] { ++ran; });
        RunLoop::main().runPending();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_MainQueueAsyncFromMainThread)->Arg(1)->Arg(64)->Arg(1024);

// Blocks queued from a pool worker while the main thread runs them as they arrive.
void BM_MainQueueAsyncFromWorker(benchmark::State& state) {
    const auto batch = state.range(0);
    auto main = DispatchQueue::main();
    std::atomic<int64_t> ran{0};
    for (auto _ : state) {
        // The counter is never reset, so the goal moves on by one batch a pass: with batches of 64
        // it is 64, then 128.
        const int64_t target = ran + batch;
        DispatchQueue::global()->async([&ran, main, batch] {
            for (int64_t i = 0; i < batch; ++i)
                main->async([&ran] { ++ran; });
        });
        if (!RunLoop::main().runUntil([&] { return ran == target; }, 60)) {
            state.SkipWithError("the main loop did not run the blocks");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_MainQueueAsyncFromWorker)->Arg(64)->Arg(1024);

} // namespace
