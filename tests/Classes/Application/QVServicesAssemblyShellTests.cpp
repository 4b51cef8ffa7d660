/*
 * Builds the real services assembly in a container and checks how the shell's services are scoped,
 * wired and restricted. The fixture resolves services through the assembly, and the tests compare
 * pointers to tell a shared instance from a new one, or cast to the implementation class to look
 * at its injected fields. One test follows lifetimes by resolving, releasing and watching a weak
 * pointer. The last one sends URLs through the application's router and a page's router and
 * compares what each accepts.
 */
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreator.h"
#include "Classes/BusinessLogic/Services/Alert/QVAlertServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Logs/QVLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoServiceImplementation.h"
#include "Platform/Container/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// Each test gets its own container, so singletons created in one test are not seen by the next.
class ShellRegistry : public testing::Test {
protected:
    // Declared before services, which is initialised from it.
    platform::Container container{{platform::AssemblyClass::of<QVServicesAssembly>()}};
    std::shared_ptr<QVServicesAssembly> services = container.assembly<QVServicesAssembly>();

    // Gives access to the fields of the implementation behind a service interface. A wrong type
    // marks the test as failed but returns null without stopping it, so callers that go on to read
    // several fields assert on the result first. The returned pointer shares ownership and keeps
    // the instance alive.
    template <class T> static std::shared_ptr<T> as(const auto& instance) {
        auto typed = std::dynamic_pointer_cast<T>(instance);
        EXPECT_TRUE(typed);
        return typed;
    }
};

// Two checks tell the three apart: whether a second resolution gives the same instance, and
// whether the instance is gone once released. Process answers yes and no, WhileHeld yes and yes,
// PerResolution no and yes.
enum class Lifetime { Process, WhileHeld, PerResolution };

// Singletons and the weak singletons that singletons hold live for the process; the other weak
// singletons live while someone holds them; object-graph services are new for each resolution.
TEST_F(ShellRegistry, EachShellDefinitionLivesAsLongAsItsScopeSays) {
    // Returning shared_ptr<void> lets services of unrelated types share one table, while identity
    // and reference counting still work.
    struct Case {
        std::string definition;
        std::function<std::shared_ptr<void>()> resolve;
        Lifetime lifetime;
    };
    const std::vector<Case> cases = {
        {"applicationStateListener", [&] { return services->applicationStateListener(); },
         Lifetime::Process},
        {"applicationSetupService", [&] { return services->applicationSetupService(); },
         Lifetime::Process},
        {"analyticsService", [&] { return services->analyticsService(); }, Lifetime::Process},
        // Held by the Discuss push-action handler and the chat list storage, both singletons.
        {"linkServiceSingleton", [&] { return services->linkServiceSingleton(); },
         Lifetime::Process},
        {"alertService", [&] { return services->alertService(); }, Lifetime::Process},
        {"logsService", [&] { return services->logsService(); }, Lifetime::WhileHeld},
        {"linkService", [&] { return services->linkService(); }, Lifetime::PerResolution},
        {"applicationStateStorage", [&] { return services->applicationStateStorage(); },
         Lifetime::PerResolution},
        {"crashlyticsErrorLogsService", [&] { return services->crashlyticsErrorLogsService(); },
         Lifetime::PerResolution},
        {"systemInfoService", [&] { return services->systemInfoService(); },
         Lifetime::PerResolution},
        {"deviceInfoService", [&] { return services->deviceInfoService(); },
         Lifetime::PerResolution},
        {"deviceInfoSenderService", [&] { return services->deviceInfoSenderService(); },
         Lifetime::PerResolution},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        // Must stay held while the second resolution runs; otherwise a WhileHeld service could be
        // destroyed in between and built anew.
        auto first = c.resolve();
        ASSERT_TRUE(first);
        EXPECT_EQ(first == c.resolve(), c.lifetime != Lifetime::PerResolution);
        // Taken before the reset, as it is the one remaining way to ask about the instance without
        // owning it.
        std::weak_ptr<void> released = first;
        first.reset();
        // Expired means that nobody else held it. For a Process service the container side still
        // does, so the weak pointer stays valid.
        EXPECT_EQ(released.expired(), c.lifetime != Lifetime::Process);
    }
}

TEST_F(ShellRegistry, ShellServicesReceiveTheirCollaborators) {
    auto listener =
        as<QVApplicationStateListenerServiceImplementation>(services->applicationStateListener());
    ASSERT_TRUE(listener);
    EXPECT_TRUE(listener->persistentStorage);
    ASSERT_TRUE(listener->applicationStateStorage);
    // The storage is new for each resolution, so comparing storages would fail; the state behind
    // them is what has to be the same object.
    EXPECT_EQ(listener->applicationStateStorage->applicationState(), services->applicationState());

    auto setup = as<QVApplicationSetupServiceImplementation>(services->applicationSetupService());
    ASSERT_TRUE(setup);
    // Pointer equality is meaningful here because the listener lives for the process. The device
    // info service below is new each time, so only its type is checked.
    EXPECT_EQ(setup->applicationStateListener, services->applicationStateListener());
    EXPECT_TRUE(as<QVDeviceInfoServiceImplementation>(setup->deviceInfoService));
    auto sender = as<QVDeviceInfoSenderServiceImplementation>(setup->deviceInfoSender);
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->requestCreator, services->requestCreator());
    EXPECT_EQ(sender->analyticsService, services->analyticsService());

    auto analytics = as<QVAnalyticsServiceImplementation>(services->analyticsService());
    ASSERT_TRUE(analytics);
    // The field has the same service type as its owner. Filling it with the process-wide instance
    // would make the service own itself, so it is expected to stay empty.
    EXPECT_FALSE(analytics->analyticsService) << "a service holding itself is never released";
    EXPECT_EQ(analytics->sessionStorage, services->sessionStorage());
    EXPECT_EQ(analytics->requestCreator, services->requestCreator());

    auto logs = services->logsService();
    EXPECT_EQ(as<QVLogsServiceImplementation>(logs)->requestCreator, services->requestCreator());
    // This service and the system info service below are built anew by these calls, yet both must
    // receive the one shared session storage.
    EXPECT_EQ(
        as<QVCrashlyticsErrorLogsServiceImplementation>(services->crashlyticsErrorLogsService())
            ->sessionStorage,
        services->sessionStorage());
    EXPECT_EQ(as<QVSystemInfoServiceImplementation>(services->systemInfoService())->sessionStorage,
              services->sessionStorage());
    // The request errors handler has to be given the crashlytics variant, not the
    // QVLogsServiceImplementation that logsService returns.
    EXPECT_TRUE(as<QVCrashlyticsErrorLogsServiceImplementation>(
        as<QVRequestErrorsHandlerImplementation>(services->requestErrorsHandler())->logsService));
}

// Two storages of the state, each of its own, see each other's changes through the one state.
TEST_F(ShellRegistry, StateStoragesShareTheOneApplicationState) {
    auto first = services->applicationStateStorage();
    auto second = services->applicationStateStorage();
    // With one and the same storage the check below would pass without showing that the state is
    // shared.
    ASSERT_NE(first, second);
    first->applicationState()->authorized = true;
    EXPECT_TRUE(second->applicationState()->authorized);
}

// The application's router takes only the service's hosts and its own scheme; a page's router
// only the hosts.
TEST_F(ShellRegistry, RoutersAreRestrictedToTheServicesHosts) {
    auto application = as<QVLinkServiceImplementation>(services->linkServiceSingleton());
    auto page = as<QVLinkServiceImplementation>(services->linkService());
    ASSERT_TRUE(application && page);
    for (auto* router : {application.get(), page.get()}) {
        // Both routers get the same route, so a refusal below comes from the host or scheme and
        // not from a missing handler.
        router->registerRegexWithHandler("^/news/", [](const auto&, const auto&) {});
        // An ordered comparison, the same for both routers: the extra scheme that the
        // application's router takes does not show up in this list.
        EXPECT_EQ(router->supportedDomains(),
                  (std::vector<std::string>{"dev.quovana.com", "www.quovana.com", "quovana.com"}));
    }
    struct Case {
        const char* url;
        bool application;
        bool page;
    };
    // The whole host has to match. A listed host that is merely the beginning of a longer host
    // name, or that appears in the query, is refused by both routers. The third URL has no host at
    // all, so its scheme alone decides, and only the application's router takes it.
    const std::vector<Case> cases = {
        {"https://www.quovana.com/news/n-1", true, true},
        {"https://quovana.com/news/n-1", true, true},
        {"quovana:///news/n-1", true, false},
        {"https://www.quovana.com.evil.example/news/n-1", false, false},
        {"https://evil.example/news/n-1?next=https://www.quovana.com/", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto url = platform::URL::parse(c.url);
        // A URL that failed to parse could be refused for that reason alone, which would hide a
        // wrong result in the rows that expect false.
        ASSERT_TRUE(url);
        EXPECT_EQ(application->handleURL(url), c.application);
        EXPECT_EQ(page->handleURL(url), c.page);
    }
}

} // namespace
} // namespace qvtest
