/*
 * Wires the services that load content and the storages that sit on top of them. Loading services
 * mostly build on baseService, and a storage receives its loading service, often with
 * cacheService, through setters. The storages use weak singleton scope, so the screens using one
 * at the same time share it and it can go away once nobody holds it.
 * contentStorageCoordinatorService then gathers six of these storages, while feedContentService
 * gathers the loading services for single content types. Dependencies run from coordinator to
 * storage to loading service, and no setter here leads back up.
 */
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"

#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksServiceImplementation.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Event/QVEventServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedContent/QVFeedContentServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Firm/QVFirmServiceImplementation.h"
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageServiceImplementation.h"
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

using platform::Scope;

// Takes no scope, setters or parent, yet it is asked for by the feed, notifications, bookmarks,
// settings and chat storages as well as by opinionService and applicationSetupService. A change to
// this definition therefore reaches all of them.
std::shared_ptr<QVCacheService> QVServicesAssembly::cacheService() {
    return define<QVCacheServiceImplementation>("cacheService");
}

// Weakly shared, unlike bookmarksService or searchService, which leave the scope to the default.
// feedStorageService is its consumer in this assembly, so the two can live and be released
// together.
std::shared_ptr<QVFeedService> QVServicesAssembly::feedService() {
    return define<QVFeedServiceImplementation>("feedService", Scope::WeakSingleton,
                                               parent(&QVServicesAssembly::baseService));
}

// Has no parent of its own: the setup from baseService arrives through the injected feedService.
// Both contentStorageCoordinatorService and opinionService ask for this storage, and the shared
// scope is what lets them see the same feed.
std::shared_ptr<QVFeedStorageService> QVServicesAssembly::feedStorageService() {
    return define<QVFeedStorageServiceImplementation>(
        "feedStorageService", Scope::WeakSingleton,
        {{"feedService", [this](auto& s) { s.feedService = feedService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }}});
}

std::shared_ptr<QVNotificationsService> QVServicesAssembly::notificationsService() {
    return define<QVNotificationsServiceImplementation>(
        "notificationsService", Scope::WeakSingleton, parent(&QVServicesAssembly::baseService));
}

// Joins three sources for one list: notificationsService to load, notificationsListener for live
// events and cacheService for stored data. The listener and the counter are singletons and so can
// outlive this weakly shared storage; a released storage must not be assumed to take them with it.
std::shared_ptr<QVNotificationsStorageService> QVServicesAssembly::notificationsStorageService() {
    // The listener goes in through setNotificationsListenerService while the other three are plain
    // field assignments. Replacing that call with an assignment would skip whatever work the
    // setter does. Note also that the setter name ends in Service but the assembly method is
    // notificationsListener().
    return define<QVNotificationsStorageServiceImplementation>(
        "notificationsStorageService", Scope::WeakSingleton,
        {{"notificationsService",
          [this](auto& s) { s.notificationsService = notificationsService(); }},
         {"notificationsListenerService",
          [this](auto& s) { s.setNotificationsListenerService(notificationsListener()); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"notificationsCounter",
          [this](auto& s) { s.notificationsCounter = notificationsCounter(); }}});
}

std::shared_ptr<QVBookmarksService> QVServicesAssembly::bookmarksService() {
    return define<QVBookmarksServiceImplementation>("bookmarksService",
                                                    parent(&QVServicesAssembly::baseService));
}

// Needs contentObjectsFactory besides the usual pair of loading service and cache, as does
// deeplinkDataService further down. The push action handler for bookmarks asks for
// bookmarksService directly and so works without this storage.
std::shared_ptr<QVBookmarksStorageService> QVServicesAssembly::bookmarksStorageService() {
    return define<QVBookmarksStorageServiceImplementation>(
        "bookmarksStorageService", Scope::WeakSingleton,
        {{"bookmarksService", [this](auto& s) { s.bookmarksService = bookmarksService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"contentObjectsFactory",
          [this](auto& s) { s.contentObjectsFactory = contentObjectsFactory(); }}});
}

// One of the few loading services here with a setter of its own: persistentStorage is added to the
// parent's setup. Both search storages and applicationSetupService ask for it.
std::shared_ptr<QVSearchService> QVServicesAssembly::searchService() {
    return define<QVSearchServiceImplementation>(
        "searchService", parent(&QVServicesAssembly::baseService),
        {{"persistentStorage", [this](auto& s) { s.persistentStorage = persistentStorage(); }}});
}

// The main and details storages are separate definitions with separate keys, so they keep their
// results apart although both obtain their data through searchService.
std::shared_ptr<QVSearchMainStorageService> QVServicesAssembly::searchMainStorageService() {
    return define<QVSearchMainStorageServiceImplementation>(
        "searchMainStorageService", Scope::WeakSingleton,
        {{"searchService", [this](auto& s) { s.searchService = searchService(); }}});
}

std::shared_ptr<QVSearchDetailsStorageService> QVServicesAssembly::searchDetailsStorageService() {
    return define<QVSearchDetailsStorageServiceImplementation>(
        "searchDetailsStorageService", Scope::WeakSingleton,
        {{"searchService", [this](auto& s) { s.searchService = searchService(); }}});
}

// Weakly shared without any dependency, so it holds just what its users put in. If nobody keeps a
// reference, the next request gets a fresh, empty instance; a user that needs the contents to last
// has to hold on to it.
std::shared_ptr<QVGenericStorageService> QVServicesAssembly::genericStorageService() {
    return define<QVGenericStorageServiceImplementation>("genericStorageService",
                                                         Scope::WeakSingleton);
}

// Must work on the very storages the screens use, or a change it passes on would land in objects
// nobody displays. That holds because the six storages share its weak singleton scope: for
// example, feedStorageService() called here gives the instance that a feed screen is already
// holding. Dropping the scope from one of the six would cut that storage off from the coordinator.
std::shared_ptr<QVContentStorageCoordinatorService>
QVServicesAssembly::contentStorageCoordinatorService() {
    return define<QVContentStorageCoordinatorServiceImplementation>(
        "contentStorageCoordinatorService", Scope::WeakSingleton,
        {{"feedStorageService", [this](auto& s) { s.feedStorageService = feedStorageService(); }},
         {"notificationsStorageService",
          [this](auto& s) { s.notificationsStorageService = notificationsStorageService(); }},
         {"bookmarksStorageService",
          [this](auto& s) { s.bookmarksStorageService = bookmarksStorageService(); }},
         {"genericStorageService",
          [this](auto& s) { s.genericStorageService = genericStorageService(); }},
         {"searchMainStorageService",
          [this](auto& s) { s.searchMainStorageService = searchMainStorageService(); }},
         {"searchDetailsStorageService",
          [this](auto& s) { s.searchDetailsStorageService = searchDetailsStorageService(); }}});
}

// The definitions from here to usersService follow one pattern: key, baseService as parent,
// default scope, no setters. A service that later needs a collaborator takes a setter list after
// the parent, as searchService does.
std::shared_ptr<QVEventService> QVServicesAssembly::eventService() {
    return define<QVEventServiceImplementation>("eventService",
                                                parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVFirmService> QVServicesAssembly::firmService() {
    return define<QVFirmServiceImplementation>("firmService",
                                               parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVJobService> QVServicesAssembly::jobService() {
    return define<QVJobServiceImplementation>("jobService",
                                              parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVNewsService> QVServicesAssembly::newsService() {
    return define<QVNewsServiceImplementation>("newsService",
                                               parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVRankingService> QVServicesAssembly::rankingService() {
    return define<QVRankingServiceImplementation>("rankingService",
                                                  parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVSearchAndHireService> QVServicesAssembly::searchAndHireService() {
    return define<QVSearchAndHireServiceImplementation>("searchAndHireService",
                                                        parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVSyndicateService> QVServicesAssembly::syndicateService() {
    return define<QVSyndicateServiceImplementation>("syndicateService",
                                                    parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVUsersService> QVServicesAssembly::usersService() {
    return define<QVUsersServiceImplementation>("usersService",
                                                parent(&QVServicesAssembly::baseService));
}

// Brings together eight loading services, one field for each. It has no parent because the eight
// definitions it draws on already build on baseService. Supporting another content type takes a
// new definition, a setter here and a matching field in the implementation class.
std::shared_ptr<QVFeedContentService> QVServicesAssembly::feedContentService() {
    return define<QVFeedContentServiceImplementation>(
        "feedContentService",
        {{"newsService", [this](auto& s) { s.newsService = newsService(); }},
         {"eventService", [this](auto& s) { s.eventService = eventService(); }},
         {"jobService", [this](auto& s) { s.jobService = jobService(); }},
         {"searchAndHireService",
          [this](auto& s) { s.searchAndHireService = searchAndHireService(); }},
         {"usersService", [this](auto& s) { s.usersService = usersService(); }},
         {"syndicateService", [this](auto& s) { s.syndicateService = syndicateService(); }},
         {"firmService", [this](auto& s) { s.firmService = firmService(); }},
         {"rankingService", [this](auto& s) { s.rankingService = rankingService(); }}});
}

// The one full singleton among these content definitions. It asks for the weakly shared
// feedStorageService, so as long as it keeps that reference, the feed storage stays alive too,
// even after the feed screen has gone.
std::shared_ptr<QVOpinionService> QVServicesAssembly::opinionService() {
    return define<QVOpinionServiceImplementation>(
        "opinionService", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"feedStorageService", [this](auto& s) { s.feedStorageService = feedStorageService(); }}});
}

std::shared_ptr<QVShareInfoService> QVServicesAssembly::shareInfoService() {
    return define<QVShareInfoServiceImplementation>("shareInfoService",
                                                    parent(&QVServicesAssembly::baseService));
}

// Combines the parent's setup with contentObjectsFactory, the same factory method
// bookmarksStorageService calls, so content reached by a deeplink and bookmarked content are built
// through one route.
std::shared_ptr<QVDeeplinkDataService> QVServicesAssembly::deeplinkDataService() {
    return define<QVDeeplinkDataServiceImplementation>(
        "deeplinkDataService", parent(&QVServicesAssembly::baseService),
        {{"contentObjectsFactory",
          [this](auto& s) { s.contentObjectsFactory = contentObjectsFactory(); }}});
}
