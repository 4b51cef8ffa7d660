/*
 * Signs a member in and out through the application's own service registry and checks, from the
 * server's side, who is present on the member's notification channel. The fixture builds a
 * container whose keychain lives in the test folder, points its requests at the sample server, and
 * has the publish service report presence changes into a shared log. The test drives the main loop
 * until that log holds the join, signs out, waits for the leave and then looks at who is left.
 * Sign-in has to come first, since the uuid to look for is read from the messenger configuration
 * awaited after it.
 */
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Storage/Keychain.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <algorithm>
#include <mutex>

namespace qvtest {
namespace {

// The presence events the service published, as a watcher of the channels would hear them.
class PresenceLog {
public:
    void append(const qvserver::PubSubPresenceChange& change) {
        // Both methods take this lock, so a change may be reported on one thread while the test
        // polls on another.
        std::lock_guard lock(mutex_);
        changes_.push_back(change);
    }
    bool contains(const std::string& action, const std::string& uuid,
                  const std::string& channel) const {
        std::lock_guard lock(mutex_);
        // One entry has to match all three fields. Order and repeats are not looked at, so an
        // earlier join still counts after a leave.
        return std::any_of(changes_.begin(), changes_.end(), [&](const auto& change) {
            return change.action == action && change.uuid == uuid && change.channel == channel;
        });
    }

private:
    mutable std::mutex mutex_;
    std::vector<qvserver::PubSubPresenceChange> changes_;
};

// A member's device as the application builds it: the service registry on a keychain of its own,
// signing in and out through the authorization service against the sample server.
class SignOutPresence : public ServerTestFixture {
protected:
    SignOutPresence() : ServerTestFixture(Publishing::Service) {
        // The observer holds its own shared pointer to the log, not to the fixture, so a call in
        // progress always has a live log to write to.
        sampleServer->pubSub().setPresenceObserver(
            [log = log_](const qvserver::PubSubPresenceChange& change) { log->append(change); });
        std::filesystem::create_directories(folder / "device");
        auto keychainService = std::make_shared<QVKeychainServiceImplementation>();
        keychainService->keychain =
            std::make_shared<platform::Keychain>(folder / "device" / "keychain.json");
        // The override goes in before the container is built, so the registry is assembled on the
        // test's keychain file.
        platform::DefinitionOverrides overrides;
        overrides.replace(&QVServicesAssembly::keychainService, keychainService);
        container_ = std::make_unique<platform::Container>(
            std::vector{platform::AssemblyClass::of<QVServicesAssembly>()}, overrides);
        auto services = container_->assembly<QVServicesAssembly>();
        std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services->requestCreator())
            ->baseURLString = sampleServer->apiBaseURL();
        authorization_ = services->authorizationService();
        pubNub_ =
            std::dynamic_pointer_cast<QVPubNubServiceImplementation>(services->pubNubService());
    }
    ~SignOutPresence() override {
        // This runs before the base fixture is torn down, so the server is still there to drop the
        // observer. The run loop and application info are shared by the process and would
        // otherwise carry state into the next test.
        sampleServer->pubSub().setPresenceObserver(nullptr);
        platform::RunLoop::main().cancelAllTimers();
        platform::ApplicationInfo::shared()->reset();
    }

    void signIn() {
        // The outer optional says whether the completion ran, the inner one holds its error:
        // success is a set outer value around an empty inner one.
        std::optional<std::optional<QVError>> outcome;
        authorization_->loginWithEmailAndPasswordCompletion(
            member(0).email, member(0).password,
            [&](std::optional<QVError> error) { outcome = std::move(error); });
        ASSERT_TRUE(runMainLoopUntil([&] { return outcome.has_value(); }));
        ASSERT_FALSE(*outcome) << (*outcome)->localizedDescription();
    }

    void signOut() {
        bool done = false;
        // The error is ignored: the wait ends as soon as the completion runs, whatever it reports.
        authorization_->logoutWithCompletion([&](std::optional<QVError>) { done = true; });
        ASSERT_TRUE(runMainLoopUntil([&] { return done; }));
    }

    std::shared_ptr<PresenceLog> log_ = std::make_shared<PresenceLog>();
    std::unique_ptr<platform::Container> container_;
    std::shared_ptr<QVAuthorizationService> authorization_;
    std::shared_ptr<QVPubNubServiceImplementation> pubNub_;
};

TEST_F(SignOutPresence, ASignedOutDeviceLeavesItsChannelsAtOnce) {
    signIn();
    ASSERT_TRUE(runMainLoopUntil([&] { return pubNub_->configuration() != nullptr; }));
    const std::string uuid = pubNub_->configuration()->uuid.value_or("");
    const std::string channel = server::ChannelNames::notifications(member(0).profileID);
    ASSERT_TRUE(runMainLoopUntil([&] { return log_->contains("join", uuid, channel); }));

    signOut();
    ASSERT_TRUE(runMainLoopUntil([&] { return log_->contains("leave", uuid, channel); }));
    EXPECT_TRUE(sampleServer->pubSub().occupants(channel).empty())
        << "no later request of the signed-out device joins again";
}

} // namespace
} // namespace qvtest
