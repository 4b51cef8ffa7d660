/*
 * Runs the whole client inside the benchmark's process against a loopback server, either stopped
 * at the signed-out screen or signed in with the news feed showing. The constructor empties stored
 * state, starts the server and works the screens as a member would; a failure is left as text in
 * problem_ instead of being thrown. Much of the client lives in shared objects that outlast this
 * one, so the destructor resets them for whoever comes next.
 */
#include "bench/RealClient.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Container/Container.h"
#include "Platform/Device/Application.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/Keychain.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/Storage/ObjectCache.h"
#include "bench/TemporaryHome.h"
#include "tests/EndToEnd/DeviceMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"

#include <sys/resource.h>

#include <chrono>
#include <iostream>

namespace qvbench {

RealClient::RealClient(Start start) {
    // The keychain and the cache settle on their folders when first used: taken before the home
    // was set, they were the user's own, emptied here and shared with every other benchmark run.
    const auto home = temporaryHome();
    // As a fresh install: a benchmark run before may have left a member signed in.
    if (auto error = platform::Keychain::defaultKeychain()->removeAll()) {
        problem_ = "the keychain could not be emptied: " + error->localizedDescription();
        return;
    }
    platform::ObjectCache::shared()->removeAllObjects();
    platform::Application::shared()->reset();
    world_ = endtoend::LoopbackWorld::start(home / "real-client", &problem_);
    // problem_ was passed to the start above to receive the reason, so there is nothing to add
    // here.
    if (!world_) return;
    endtoend::DeviceMember member;
    if (start == Start::SignedOut) {
        problem_ = member.waitToSeeAnyOf({"JOIN WITH EMAIL"});
        return;
    }
    const auto credentials = world_->sampleMember();
    // Fetched from the server beforehand, so that the wait after signing in can tell the loaded
    // feed by its titles.
    const auto titles = world_->firstPageNewsTitles(credentials);
    if (titles.empty()) {
        problem_ = "the server's feed has no news";
        return;
    }
    problem_ = member.signIn(credentials.email, credentials.password);
    // An empty string means success, so the first step that fails skips the later ones and keeps
    // its own message.
    if (problem_.empty()) problem_ = member.closeThePushPrompt();
    if (problem_.empty()) problem_ = member.waitToSeeAnyOf(titles);
    platform::RunLoop::main().runUntil([] { return !platform::RunLoop::main().hasQueuedBlocks(); },
                                       30);
}

RealClient::~RealClient() {
    // The destructor also runs after a constructor that gave up early, when there may be no
    // container yet. The session is removed first, while the services that reach the keychain
    // still exist.
    if (auto container = QVApplicationContainer::container()) {
        auto services = container->assembly<QVServicesAssembly>();
        if (services->keychainService()->removeObjectForKey(
                QVSessionStorageImplementation::kSessionKey))
            std::cerr << "the session stays in the keychain\n";
    }
    // Blocks already queued get their turn while the server and the container are still there.
    platform::RunLoop::main().runPending();
    platform::Application::shared()->reset();
    world_.reset();
    QVApplicationContainer::reset();
    platform::StoryboardRegistry::shared().removeAll();
    platform::CrashReporter::shared()->reset();
    platform::ManagedObjectStore::cleanUp();
    QVReachability::stopMonitoring();
}

std::string RealClient::address() const {
    return world_ ? world_->address() : std::string();
}

void RealClient::waitUntilThePicturesHaveLanded() {
    auto drawn = platform::ScreenRenderer::screensDrawn();
    auto lastFrame = std::chrono::steady_clock::now();
    platform::RunLoop::main().runUntil(
        [&] {
            // The pictures count as landed after more than a second without a new frame: with
            // frames at 0.4 and 1.1 seconds, the wait ends shortly after 2.1. A screen that keeps
            // redrawing is left after 30 seconds.
            const auto now = std::chrono::steady_clock::now();
            if (platform::ScreenRenderer::screensDrawn() != drawn) {
                drawn = platform::ScreenRenderer::screensDrawn();
                lastFrame = now;
            }
            return now - lastFrame > std::chrono::seconds(1);
        },
        30);
}

double RealClient::cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace qvbench
