/*
 * Checks how long the container keeps what a definition builds, by resolving accessors of the
 * sample assemblies and comparing the pointers that come back. A table runs two top-level
 * resolutions per definition, and the other tests look at sharing inside one resolution, at
 * creation during loading, and at release followed by rebuilding. Each test loads its own
 * SampleContainer, but the creation counter on SessionStorage is static and spans them all.
 */
#include "tests/Platform/Container/SampleContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using sample::SampleAssembly;
using sample::SampleContainer;

namespace {

struct ScopeCase {
    const char* definition;
    // Erasing the type to shared_ptr<void> lets accessors with different return types share one
    // table; comparing two results then compares addresses.
    std::function<std::shared_ptr<void>(SampleAssembly&)> resolve;
    bool sharedAcrossResolutions;
};

} // namespace

// Two top-level resolutions while the first result is still held.
TEST(ContainerScopes, EachDefinitionSharesOrRebuildsAsItsScopeSays) {
    const ScopeCase cases[] = {
        {"cacheService (object graph)", [](auto& a) { return a.cacheService(); }, false},
        {"feedService (object graph from a parent without scope)",
         [](auto& a) { return a.feedService(); }, false},
        {"scratchpad (prototype)", [](auto& a) { return a.scratchpad(); }, false},
        {"sessionStorage (singleton)", [](auto& a) { return a.sessionStorage(); }, true},
        {"signupService (singleton set over its parent's default)",
         [](auto& a) { return a.signupService(); }, true},
        {"linkServiceSingleton (weak singleton)", [](auto& a) { return a.linkServiceSingleton(); },
         true},
        {"reportService (weak singleton from its parent)",
         [](auto& a) { return a.reportService(); }, true},
    };
    SampleContainer sample;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        auto first = c.resolve(*sample.services);
        // The first result must still be held here: a weak singleton could otherwise expire
        // between the calls, and a rebuilt object could land on the old address and look shared.
        auto second = c.resolve(*sample.services);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first == second, c.sharedAcrossResolutions);
    }
}

TEST(ContainerScopes, ObjectGraphInstanceIsSharedWithinOneResolution) {
    SampleContainer sample;
    auto storage = sample.services->feedStorage();
    ASSERT_NE(storage->cacheService, nullptr);
    // The two pointers come from separate cacheService() calls, one in feedStorage's properties
    // and one in feedService's, both made during a single resolution.
    EXPECT_EQ(storage->feedService->cacheService, storage->cacheService);

    auto presenter = sample.screens->presenter();
    EXPECT_EQ(presenter->feedService->cacheService, presenter->cacheService);
    EXPECT_NE(presenter->cacheService, storage->cacheService);
}

TEST(ContainerScopes, SingletonsAreCreatedWhenTheContainerLoads) {
    // The counter is never set back, so the test measures the increase and not an absolute value.
    int before = sample::SessionStorage::created;
    SampleContainer sample;
    EXPECT_EQ(sample::SessionStorage::created, before + 1);

    auto storage = sample.services->sessionStorage();
    auto crashLogs =
        std::static_pointer_cast<sample::CrashLogsImplementation>(sample.services->crashLogs());
    EXPECT_EQ(crashLogs->sessionStorage, storage);
    EXPECT_EQ(sample::SessionStorage::created, before + 1);

    SampleContainer another;
    EXPECT_NE(another.services->sessionStorage(), storage);
}

TEST(ContainerScopes, WeakSingletonIsRebuiltAfterItsLastHolderLetsGo) {
    SampleContainer sample;
    auto held = sample.services->feedStorage();
    std::weak_ptr<sample::FeedStorage> watch = held;
    EXPECT_EQ(sample.services->feedStorage(), held);

    held.reset();
    // Expiry shows that the container keeps no strong reference of its own to a weak singleton.
    EXPECT_TRUE(watch.expired());
    auto rebuilt = sample.services->feedStorage();
    ASSERT_NE(rebuilt, nullptr);
    // The new address is not compared with the old one, since the allocator may reuse it; a filled
    // property shows that injection ran again.
    EXPECT_NE(rebuilt->feedService, nullptr);
}
