/*
 * Declares the sample registry's definitions, each accessor passing define() a key equal to its
 * own name, with a scope, a parent and property setters where needed. Setters call other
 * accessors, so resolving one service walks through the ones it depends on; feedStorage, for
 * example, reaches feedService, which inherits baseService's setters and adds a cache. Some
 * accessors return an interface while define() names the concrete class. A new accessor also has
 * to be listed in declare().
 */
#include "tests/Platform/Container/SampleAssembly.h"

#include "tests/Platform/Container/ScreenAssembly.h"

using platform::Scope;

namespace sample {

void SampleAssembly::declare() {
    // Nothing in this class assigns screens; it is registered here and read later by
    // screenFactory's setter.
    collaborator(screens);
    accessors(&SampleAssembly::baseService, &SampleAssembly::sharedBase,
              &SampleAssembly::requestCreator, &SampleAssembly::specialRequestCreator,
              &SampleAssembly::sessionStorage, &SampleAssembly::analyticsService,
              &SampleAssembly::cacheService, &SampleAssembly::feedService,
              &SampleAssembly::signupService, &SampleAssembly::reportService,
              &SampleAssembly::feedStorage, &SampleAssembly::scratchpad, &SampleAssembly::crashLogs,
              &SampleAssembly::linkServiceSingleton, &SampleAssembly::linkService,
              &SampleAssembly::screenFactory);
}

// Analytics inherits this definition, so its own analyticsService property resolves to the service
// being built, and it ends up holding a reference to itself.
std::shared_ptr<BaseService> SampleAssembly::baseService() {
    return define<BaseService>(
        "baseService",
        {{"requestCreator", [this](auto& s) { s.requestCreator = requestCreator(); }},
         {"analyticsService", [this](auto& s) { s.analyticsService = analyticsService(); }}});
}

// Carries a scope for reportService to inherit, and leaves out analyticsService, so a report
// service has that pointer empty.
std::shared_ptr<BaseService> SampleAssembly::sharedBase() {
    return define<BaseService>(
        "sharedBase", Scope::WeakSingleton,
        {{"requestCreator", [this](auto& s) { s.requestCreator = requestCreator(); }}});
}

std::shared_ptr<RequestCreator> SampleAssembly::requestCreator() {
    return define<DefaultRequestCreator>("requestCreator", Scope::Prototype);
}

std::shared_ptr<RequestCreator> SampleAssembly::specialRequestCreator() {
    return define<SpecialRequestCreator>("specialRequestCreator");
}

std::shared_ptr<SessionStorage> SampleAssembly::sessionStorage() {
    return define<SessionStorage>("sessionStorage", Scope::Singleton);
}

std::shared_ptr<AnalyticsService> SampleAssembly::analyticsService() {
    return define<AnalyticsService>(
        "analyticsService", Scope::WeakSingleton, parent(&SampleAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<CacheService> SampleAssembly::cacheService() {
    return define<CacheService>("cacheService");
}

std::shared_ptr<FeedService> SampleAssembly::feedService() {
    return define<FeedService>(
        "feedService", parent(&SampleAssembly::baseService),
        {{"cacheService", [this](auto& s) { s.cacheService = cacheService(); }}});
}

// Sets its own scope because baseService states none, and takes every property from that parent.
std::shared_ptr<SignupService> SampleAssembly::signupService() {
    return define<SignupService>("signupService", Scope::Singleton,
                                 parent(&SampleAssembly::baseService));
}

std::shared_ptr<ReportService> SampleAssembly::reportService() {
    // Repeats the parent's property name to supply a SpecialRequestCreator where sharedBase would
    // give a DefaultRequestCreator. With no scope of its own, it follows the parent's
    // WeakSingleton.
    return define<ReportService>(
        "reportService", parent(&SampleAssembly::sharedBase),
        {{"requestCreator", [this](auto& s) { s.requestCreator = specialRequestCreator(); }}});
}

std::shared_ptr<FeedStorage> SampleAssembly::feedStorage() {
    return define<FeedStorage>(
        "feedStorage", Scope::WeakSingleton,
        {{"feedService", [this](auto& s) { s.feedService = feedService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }}});
}

std::shared_ptr<Scratchpad> SampleAssembly::scratchpad() {
    return define<Scratchpad>("scratchpad", Scope::Prototype);
}

std::shared_ptr<CrashLogs> SampleAssembly::crashLogs() {
    // The setter works on the concrete class, since sessionStorage is not a member of the
    // CrashLogs interface that callers receive.
    return define<CrashLogsImplementation>("crashLogs", {{"sessionStorage", [this](auto& s) {
                                                              s.sessionStorage = sessionStorage();
                                                          }}});
}

std::shared_ptr<LinkRouter> SampleAssembly::linkServiceSingleton() {
    return define<LinkService>("linkServiceSingleton", Scope::WeakSingleton);
}

std::shared_ptr<LinkRouter> SampleAssembly::linkService() {
    return define<LinkService>("linkService");
}

std::shared_ptr<ScreenFactory> SampleAssembly::screenFactory() {
    // The lambda captures this, so screens is read when the property is injected and must have
    // been filled by then.
    return define<ScreenFactory>("screenFactory", Scope::Singleton,
                                 {{"screens", [this](auto& s) { s.screens = screens; }}});
}

} // namespace sample
