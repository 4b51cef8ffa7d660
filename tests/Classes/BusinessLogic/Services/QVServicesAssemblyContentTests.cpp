/*
 * Checks how long each content service handed out by QVServicesAssembly lives, and which
 * collaborators it receives. The lifetime test resolves a definition twice while holding the first
 * instance, then lets go and watches through a weak pointer whether the object survives; together
 * the two answers tell the three lifetimes apart. The wiring test casts services to their
 * implementation classes and reads their collaborators, comparing by identity where an instance is
 * shared and otherwise asking only for presence.
 */
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksServiceImplementation.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Event/QVEventServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedContent/QVFeedContentServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Firm/QVFirmServiceImplementation.h"
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageService.h"
#include "Classes/BusinessLogic/Services/Job/QVJobServiceImplementation.h"
#include "Classes/BusinessLogic/Services/News/QVNewsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Notifications/QVNotificationsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Ranking/QVRankingServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SearchAndHire/QVSearchAndHireServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SearchDetailsStorage/QVSearchDetailsStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SearchMainStorage/QVSearchMainStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Syndicate/QVSyndicateServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Users/QVUsersServiceImplementation.h"
#include "Platform/Container/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

class QVServicesAssemblyContentTest : public testing::Test {
protected:
    // Declared before the assembly pointer because the initialiser below already uses it.
    platform::Container container{{platform::AssemblyClass::of<QVServicesAssembly>()}};
    std::shared_ptr<QVServicesAssembly> services = container.assembly<QVServicesAssembly>();

    // Callers name only the target type, and the source pointer type is deduced. A wrong type
    // records a failure and returns null without ending the test, because the fatal ASSERT macros
    // cannot be used in a function that returns a value.
    template <class T> static std::shared_ptr<T> as(const auto& instance) {
        auto typed = std::dynamic_pointer_cast<T>(instance);
        EXPECT_TRUE(typed);
        return typed;
    }
};

// The loop tells these apart with two questions: is a second resolution the same object, and does
// the object outlive its last holder in the test? PerResolution answers no and no, WhileHeld yes
// and no, Process yes and yes.
enum class Lifetime {
    // New for each resolution.
    PerResolution,
    // Shared while someone holds it, new after the last holder let go.
    WhileHeld,
    // Shared for the life of the process (a singleton, or kept by one).
    Process,
};

TEST_F(QVServicesAssemblyContentTest, EachContentDefinitionLivesAsItsScopeSays) {
    struct Case {
        std::string definition;
        std::function<std::shared_ptr<void>()> resolve;
        Lifetime lifetime;
    };
    // All rows run against one container, so what a singleton keeps alive in one row is still
    // there in the next. A new definition needs a row with the lifetime its scope gives it.
    const std::vector<Case> cases = {
        {"cacheService", [&] { return services->cacheService(); }, Lifetime::PerResolution},
        {"searchService", [&] { return services->searchService(); }, Lifetime::PerResolution},
        {"eventService", [&] { return services->eventService(); }, Lifetime::PerResolution},
        {"firmService", [&] { return services->firmService(); }, Lifetime::PerResolution},
        {"jobService", [&] { return services->jobService(); }, Lifetime::PerResolution},
        {"newsService", [&] { return services->newsService(); }, Lifetime::PerResolution},
        {"rankingService", [&] { return services->rankingService(); }, Lifetime::PerResolution},
        {"searchAndHireService", [&] { return services->searchAndHireService(); },
         Lifetime::PerResolution},
        {"syndicateService", [&] { return services->syndicateService(); }, Lifetime::PerResolution},
        {"usersService", [&] { return services->usersService(); }, Lifetime::PerResolution},
        {"bookmarksService", [&] { return services->bookmarksService(); }, Lifetime::PerResolution},
        {"shareInfoService", [&] { return services->shareInfoService(); }, Lifetime::PerResolution},
        {"deeplinkDataService", [&] { return services->deeplinkDataService(); },
         Lifetime::PerResolution},
        {"feedContentService", [&] { return services->feedContentService(); },
         Lifetime::PerResolution},
        {"notificationsService", [&] { return services->notificationsService(); },
         Lifetime::WhileHeld},
        {"notificationsStorageService", [&] { return services->notificationsStorageService(); },
         Lifetime::WhileHeld},
        {"bookmarksStorageService", [&] { return services->bookmarksStorageService(); },
         Lifetime::WhileHeld},
        {"genericStorageService", [&] { return services->genericStorageService(); },
         Lifetime::WhileHeld},
        {"searchMainStorageService", [&] { return services->searchMainStorageService(); },
         Lifetime::WhileHeld},
        {"searchDetailsStorageService", [&] { return services->searchDetailsStorageService(); },
         Lifetime::WhileHeld},
        {"contentStorageCoordinatorService",
         [&] { return services->contentStorageCoordinatorService(); }, Lifetime::WhileHeld},
        // The opinion service, a singleton, keeps the feed storage and its feed service.
        {"opinionService", [&] { return services->opinionService(); }, Lifetime::Process},
        {"feedStorageService", [&] { return services->feedStorageService(); }, Lifetime::Process},
        {"feedService", [&] { return services->feedService(); }, Lifetime::Process},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        auto first = c.resolve();
        ASSERT_TRUE(first);
        // The second instance is a temporary that dies at the end of this statement, leaving first
        // as the only pointer the test holds. For searchService the two differ, so both sides are
        // false; for notificationsService they match, so both are true.
        EXPECT_EQ(first == c.resolve(), c.lifetime != Lifetime::PerResolution);
        // Kept only for comparison after the reset and never dereferenced, since the object may be
        // gone by then.
        const void* address = first.get();
        // A weak pointer watches the object without owning it; a second shared pointer here would
        // keep it alive and hide its release.
        std::weak_ptr<void> watched = first;
        first.reset();
        // Objects of the first two lifetimes must be destroyed as soon as the test lets go, which
        // also shows that neither the container nor another service still holds them.
        EXPECT_EQ(!watched.expired(), c.lifetime == Lifetime::Process);
        // The address is compared only for objects that stayed alive. After a release, a new
        // object may reuse the old memory, so a match would prove nothing.
        if (c.lifetime == Lifetime::Process) {
            EXPECT_EQ(c.resolve().get(), address);
        }
    }
}

TEST_F(QVServicesAssemblyContentTest, ServicesReceiveTheirCollaborators) {
    auto feedStorage = as<QVFeedStorageServiceImplementation>(services->feedStorageService());
    // Identity can be expected here because the feed service lives for the whole process, while
    // the cache service on the next line is new for each holder and can only be checked for
    // presence.
    EXPECT_EQ(feedStorage->feedService, services->feedService());
    EXPECT_TRUE(feedStorage->cacheService);
    auto feed = as<QVFeedServiceImplementation>(services->feedService());
    EXPECT_EQ(feed->requestCreator, services->requestCreator());

    auto notifications =
        as<QVNotificationsStorageServiceImplementation>(services->notificationsStorageService());
    // The storage held in the local keeps its notifications service alive, so the second
    // resolution finds that same object. With no holder left, the container would build a new one
    // and the comparison would fail.
    EXPECT_EQ(notifications->notificationsService, services->notificationsService());
    EXPECT_TRUE(notifications->cacheService);

    auto bookmarks =
        as<QVBookmarksStorageServiceImplementation>(services->bookmarksStorageService());
    // The bookmarks service is read from the storage that holds it, because resolving it again
    // would give a different object.
    EXPECT_TRUE(as<QVBookmarksServiceImplementation>(bookmarks->bookmarksService)->requestCreator);
    EXPECT_TRUE(bookmarks->cacheService);
    EXPECT_TRUE(bookmarks->contentObjectsFactory);

    auto search = as<QVSearchServiceImplementation>(services->searchService());
    EXPECT_TRUE(search->persistentStorage);
    EXPECT_TRUE(search->requestCreator);
    EXPECT_TRUE(as<QVSearchMainStorageServiceImplementation>(services->searchMainStorageService())
                    ->searchService);
    EXPECT_TRUE(
        as<QVSearchDetailsStorageServiceImplementation>(services->searchDetailsStorageService())
            ->searchService);

    auto opinion = as<QVOpinionServiceImplementation>(services->opinionService());
    EXPECT_EQ(opinion->feedStorageService, services->feedStorageService());
    EXPECT_TRUE(opinion->cacheService);
    EXPECT_TRUE(opinion->requestCreator);

    auto content = as<QVFeedContentServiceImplementation>(services->feedContentService());
    // These eight services are new for each resolution, so there is no shared instance to compare
    // them with. The conversions are spelled out because shared_ptr turns into bool only
    // explicitly.
    for (bool injected :
         {bool(content->newsService), bool(content->usersService), bool(content->eventService),
          bool(content->jobService), bool(content->rankingService), bool(content->firmService),
          bool(content->searchAndHireService), bool(content->syndicateService)})
        EXPECT_TRUE(injected);
    EXPECT_TRUE(as<QVDeeplinkDataServiceImplementation>(services->deeplinkDataService())
                    ->contentObjectsFactory);
    // The implementation pointers convert to QVBaseService implicitly, so this list compiles only
    // while each of these classes derives from it. The vector keeps the services alive through the
    // loop, and each must hold the one shared request creator.
    for (const auto& base : std::vector<std::shared_ptr<QVBaseService>>{
             as<QVEventServiceImplementation>(services->eventService()),
             as<QVFirmServiceImplementation>(services->firmService()),
             as<QVJobServiceImplementation>(services->jobService()),
             as<QVNewsServiceImplementation>(services->newsService()),
             as<QVRankingServiceImplementation>(services->rankingService()),
             as<QVSearchAndHireServiceImplementation>(services->searchAndHireService()),
             as<QVSyndicateServiceImplementation>(services->syndicateService()),
             as<QVUsersServiceImplementation>(services->usersService()),
             as<QVShareInfoServiceImplementation>(services->shareInfoService()),
             as<QVNotificationsServiceImplementation>(services->notificationsService())})
        EXPECT_EQ(base->requestCreator, services->requestCreator());

    // The coordinator must be given the same storages that other holders see. The bookmarks and
    // notifications locals above are still alive, so it receives those very objects. The generic
    // and search storages have no local here; the coordinator's own pointers keep them alive,
    // which is why resolving them again below returns the same instances.
    auto coordinator = as<QVContentStorageCoordinatorServiceImplementation>(
        services->contentStorageCoordinatorService());
    EXPECT_EQ(coordinator->feedStorageService, services->feedStorageService());
    EXPECT_EQ(coordinator->bookmarksStorageService, services->bookmarksStorageService());
    EXPECT_EQ(coordinator->notificationsStorageService, services->notificationsStorageService());
    EXPECT_EQ(coordinator->genericStorageService, services->genericStorageService());
    EXPECT_EQ(coordinator->searchMainStorageService, services->searchMainStorageService());
    EXPECT_EQ(coordinator->searchDetailsStorageService, services->searchDetailsStorageService());
}

} // namespace
} // namespace qvtest
