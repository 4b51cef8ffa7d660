/*
 * Declares a registry whose accessors return shared pointers, together with the narrow interface
 * through which another assembly reaches it. SampleAssembly implements that interface and is also
 * a container assembly, so one object serves both the tests, which call any accessor, and
 * ScreenAssembly, which sees two.
 */
#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"
#include "tests/Platform/Container/SampleServices.h"

#include <memory>

namespace sample {

// A forward declaration is enough for the pointer below, and ScreenAssembly.h includes this
// header, so including it here would make a cycle.
class ScreenAssembly;

// What other assemblies see of the registry.
class SampleServices {
public:
    virtual ~SampleServices() = default;
    // An accessor must be added here, and marked override below, before a class holding only a
    // SampleServices pointer can call it.
    virtual std::shared_ptr<FeedService> feedService() = 0;
    virtual std::shared_ptr<CacheService> cacheService() = 0;
};

// A small registry: every scope, a parent definition, a collaborating assembly.
class SampleAssembly : public platform::Assembly,
                       public platform::InitialAssembly,
                       public SampleServices {
public:
    std::shared_ptr<ScreenAssembly> screens;

    std::shared_ptr<BaseService> baseService();
    std::shared_ptr<BaseService> sharedBase();
    std::shared_ptr<RequestCreator> requestCreator();
    std::shared_ptr<RequestCreator> specialRequestCreator();
    std::shared_ptr<SessionStorage> sessionStorage();
    std::shared_ptr<AnalyticsService> analyticsService();
    std::shared_ptr<CacheService> cacheService() override;
    std::shared_ptr<FeedService> feedService() override;
    std::shared_ptr<SignupService> signupService();
    std::shared_ptr<ReportService> reportService();
    std::shared_ptr<FeedStorage> feedStorage();
    std::shared_ptr<Scratchpad> scratchpad();
    std::shared_ptr<CrashLogs> crashLogs();
    std::shared_ptr<LinkRouter> linkServiceSingleton();
    std::shared_ptr<LinkRouter> linkService();
    std::shared_ptr<ScreenFactory> screenFactory();

protected:
    void declare() override;
};

} // namespace sample
