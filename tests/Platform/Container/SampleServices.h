/*
 * Provides small classes for the sample assemblies to build, with public pointers that property
 * setters fill after default construction. BaseService carries the two properties its subclasses
 * inherit, and several interfaces have a single implementation, so a definition can build one type
 * and return another. Two classes count their constructions, which lets tests see when an object
 * is made.
 */
#pragma once

#include "Platform/Container/ProtocolInjectable.h"

#include <atomic>
#include <memory>

// Services shaped like the registry's: a base class whose definition others inherit, interfaces
// implemented by one class, and a screen with a property injected by protocol.
namespace sample {

class AnalyticsService;

class RequestCreator {
public:
    virtual ~RequestCreator() = default;
};

class DefaultRequestCreator : public RequestCreator {
public:
    DefaultRequestCreator() { ++created; }
    // Counts every construction in the process and never goes down, so compare it with an earlier
    // reading. It is atomic because resolutions on several threads construct these objects.
    static inline std::atomic<int> created = 0;
};

class SpecialRequestCreator : public RequestCreator {};

class SessionStorage {
public:
    SessionStorage() { ++created; }
    static inline std::atomic<int> created = 0;
};

class BaseService {
public:
    virtual ~BaseService() = default;
    std::shared_ptr<RequestCreator> requestCreator;
    // AnalyticsService inherits this pointer too, so an analytics service can refer to itself.
    std::shared_ptr<AnalyticsService> analyticsService;
};

class AnalyticsService : public BaseService {
public:
    std::shared_ptr<SessionStorage> sessionStorage;
};

class CacheService {
public:
    virtual ~CacheService() = default;
};

class FeedService : public BaseService {
public:
    std::shared_ptr<CacheService> cacheService;
};

class SignupService : public BaseService {};

class ReportService : public BaseService {};

class FeedStorage {
public:
    std::shared_ptr<FeedService> feedService;
    std::shared_ptr<CacheService> cacheService;
};

class Scratchpad {};

class CrashLogs {
public:
    virtual ~CrashLogs() = default;
};

class CrashLogsImplementation : public CrashLogs {
public:
    std::shared_ptr<SessionStorage> sessionStorage;
};

class LinkRouter {
public:
    virtual ~LinkRouter() = default;
};

class LinkService : public LinkRouter {};

// No class here derives from this interface.
class Unadopted {
public:
    virtual ~Unadopted() = default;
};

class ScreenPresenter;

class ScreenViewController : public platform::ProtocolInjectable {
public:
    // The owning half of the pair: the view keeps its presenter alive, while the presenter only
    // watches the view.
    std::shared_ptr<ScreenPresenter> output;
    std::shared_ptr<CrashLogs> crashLogs;
    void injectPropertiesByProtocol(platform::ProtocolInjector& injector) override;
};

class ScreenPresenter {
public:
    // Weak because the view already owns the presenter through output; a strong pointer would keep
    // both alive forever. Lock it before use, as it is empty once the view has gone.
    std::weak_ptr<ScreenViewController> view;
    std::shared_ptr<FeedService> feedService;
    std::shared_ptr<CacheService> cacheService;
};

class ScreenAssembly;

class ScreenFactory {
public:
    std::shared_ptr<ScreenAssembly> screens;
};

} // namespace sample
