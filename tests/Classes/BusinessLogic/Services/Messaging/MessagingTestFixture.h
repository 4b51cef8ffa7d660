#pragma once

#include "Server/PubSub/PubSubServer.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <memory>
#include <string>
#include <vector>

class QVPubNubServiceImplementation;

namespace qvtest {

// The registry's messaging services against the REST loopback server, which hands out member
// `member`'s messenger configuration, and the publish/subscribe service on loopback, which only
// the members' auth keys may use. Member "101" is signed in.
class MessagingTest : public ContentServicesTest {
protected:
    static constexpr const char* kSubscribeKey = "sub-c-messaging";

    // With `assemblies` loaded beside the registry.
    explicit MessagingTest(std::vector<platform::AssemblyClass> assemblies = {});
    ~MessagingTest() override;

    // Member `member`'s keys and channels: "notifications-<member>", and the groups
    // "cg-messages-<member>", "cg-presence-<member>", "cg-status-<member>".
    void routeMessengerConfiguration(const std::string& member,
                                     std::shared_ptr<LoopbackServer::Gate> gate = nullptr);
    // True once the client's long poll names `name` (a channel or a group) past the handshake.
    bool waitForLongPollOn(const std::string& name, const std::string& uuid = "101-device");
    // The requests of the publish/subscribe service whose path begins with `prefix`.
    std::vector<qvserver::PubSubRecordedRequest> requestsTo(const std::string& prefix) const;

    std::unique_ptr<qvserver::PubSubServer> pubsub;
    std::shared_ptr<QVPubNubServiceImplementation> pubNub;
};

} // namespace qvtest
