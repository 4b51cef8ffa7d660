/*
 * Tests that a container built with DefinitionOverrides hands out the given objects in place of
 * what the named accessors define. Replacements are chained by accessor and passed in at
 * construction; the checks then follow the built objects by pointer to find the same replacement
 * wherever it is held.
 */
#include "tests/Platform/Container/SampleContainer.h"

#include <gtest/gtest.h>

#include <memory>

using platform::DefinitionOverrides;
using sample::SampleAssembly;
using sample::SampleContainer;

namespace {

class FakeCache : public sample::CacheService {};
class FakeCrashLogs : public sample::CrashLogs {};

} // namespace

TEST(ContainerOverrides, ReplacedDefinitionYieldsTheGivenObjectEverywhere) {
    auto cache = std::make_shared<FakeCache>();
    auto crashLogs = std::make_shared<FakeCrashLogs>();
    SampleContainer sample(DefinitionOverrides()
                               .replace(&SampleAssembly::cacheService, cache)
                               .replace(&SampleAssembly::crashLogs, crashLogs));

    EXPECT_EQ(sample.services->cacheService(), cache);
    auto storage = sample.services->feedStorage();
    EXPECT_EQ(storage->cacheService, cache);
    // Two steps away from the accessor, the nested feed service must hold the replacement too.
    EXPECT_EQ(storage->feedService->cacheService, cache);

    auto view = sample.screens->view();
    EXPECT_EQ(view->output->cacheService, cache);
    EXPECT_EQ(view->crashLogs, crashLogs);
}

TEST(ContainerOverrides, ReplacedSingletonIsNeverBuiltAndItsHoldersGetTheReplacement) {
    auto storage = std::make_shared<sample::SessionStorage>();
    // Read after the replacement is made, so that creating it does not count against the
    // container.
    int before = sample::SessionStorage::created;
    SampleContainer sample(DefinitionOverrides().replace(&SampleAssembly::sessionStorage, storage));

    // Checked before any accessor is called, so it covers what is built during loading.
    EXPECT_EQ(sample::SessionStorage::created, before);
    EXPECT_EQ(sample.services->analyticsService()->sessionStorage, storage);
}

TEST(ContainerOverrides, ReplacementsStayWithTheirContainer) {
    auto cache = std::make_shared<FakeCache>();
    SampleContainer replaced(DefinitionOverrides().replace(&SampleAssembly::cacheService, cache));
    // Built while the other container is still alive, so the two must keep their definitions apart
    // side by side.
    SampleContainer plain;
    EXPECT_EQ(replaced.services->cacheService(), cache);
    EXPECT_NE(plain.services->cacheService(), cache);
}
