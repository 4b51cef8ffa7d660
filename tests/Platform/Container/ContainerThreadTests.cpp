/*
 * Eight threads resolve the presenter 200 times each from one container. Mismatches are only
 * counted inside the threads, and the total is checked after all have joined.
 */
#include "tests/Platform/Container/SampleContainer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using sample::SampleContainer;

// Concurrent resolutions must not share or lose each other's object-graph instances.
TEST(ContainerThreads, ConcurrentResolutionsKeepTheirOwnObjectGraphs) {
    SampleContainer sample;
    // Held for the whole test, so the weak singletons it reaches cannot expire and every thread
    // has to receive these same instances.
    auto storage = sample.services->feedStorage();
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto presenter = sample.screens->presenter();
                if (presenter->feedService->cacheService != presenter->cacheService ||
                    presenter->feedService->analyticsService !=
                        storage->feedService->analyticsService ||
                    sample.services->feedStorage() != storage)
                    ++wrong;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}
