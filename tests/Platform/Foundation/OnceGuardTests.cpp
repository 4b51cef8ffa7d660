/*
 * Checks that a guard runs one block to completion however many threads race for it, and that a
 * block that throws leaves the guard open for the next caller.
 */
#include "Platform/Foundation/OnceGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::OnceGuard;

TEST(OnceGuard, RunsOnceAndEveryRacerSeesItsEffect) {
    OnceGuard guard;
    std::atomic<int> runs{0};
    std::atomic<bool> ready{false};
    int value = 0;
    std::atomic<int> sawValue{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            // Holds the threads until all are created, so that they reach the guard together.
            while (!ready) {
            }
            guard.run([&] {
                ++runs;
                value = 42;
            });
            // value is not atomic: this read relies on run returning only after the winning block
            // has finished.
            if (value == 42) ++sawValue;
        });
    }
    ready = true;
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sawValue, 8);
}

TEST(OnceGuard, ABlockThatThrowsHasNotRun) {
    OnceGuard guard;
    EXPECT_THROW(guard.run([] { throw std::runtime_error("failed"); }), std::runtime_error);
    int runs = 0;
    guard.run([&] { ++runs; });
    guard.run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}
