#pragma once

#include "Server/PubSub/PubSubFault.h"
#include "Server/PubSub/PubSubGrant.h"
#include "Server/PubSub/PubSubPresenceChange.h"
#include "Server/PubSub/PubSubPushDelivery.h"
#include "Server/PubSub/PubSubPushRegistration.h"
#include "Server/PubSub/PubSubRecordedRequest.h"
#include "Server/PubSub/PubSubServerOptions.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace qvserver {

class PubSubHub;
class PubSubSubscribeEndpoint;
class PubSubPublishEndpoint;
class PubSubChannelGroupEndpoint;
class PubSubPresenceEndpoint;
class PubSubPushEndpoint;
struct PubSubHTTPAnswer;
struct PubSubHTTPRequest;

// The publish/subscribe service's HTTP protocol: subscribe long polls, publish, channel groups,
// presence and the push gateway. It serves on a listener of its own (start) or on the caller's
// server (attach). Every method is thread-safe.
class PubSubServer {
public:
    explicit PubSubServer(PubSubServerOptions options);
    // Ends held requests and stops the own listener.
    ~PubSubServer();
    PubSubServer(const PubSubServer&) = delete;
    PubSubServer& operator=(const PubSubServer&) = delete;

    // Listens on host:port (0: a free port) on a thread of its own; returns the port, or -1 when
    // it cannot bind.
    int start(const std::string& host = "127.0.0.1", int port = 0);
    // Serves the protocol's paths on the caller's server, which must have a thread for every
    // subscribe request it holds at once (see httplib::Server::new_task_queue).
    void attach(httplib::Server& server);
    // Ends held requests (dropping them) and stops the own listener, if any.
    void stop();
    // The own listener's port and "http://host:port"; 0 and "" before start().
    int port() const { return port_; }
    std::string origin() const;

    // Publishes as a client would, from the process; returns the timetoken. `meta` (an object or
    // null) reaches subscribers as "u", `publisher` as "i".
    std::string publish(const std::string& channel, const nlohmann::json& message);
    std::string publish(const std::string& channel, const nlohmann::json& message,
                        const nlohmann::json& meta, const std::string& publisher);
    void addChannelsToGroup(const std::string& group, const std::vector<std::string>& channels);
    void removeChannelsFromGroup(const std::string& group,
                                 const std::vector<std::string>& channels);

    // With keys set, every request whose "auth" is not one of them is refused (403); empty: none
    // is.
    void setAuthKeys(std::set<std::string> keys);
    // A key that may only read what the grant names (replacing its earlier grant); with any grant
    // set, keys that have neither full access nor a grant are refused.
    void grant(const std::string& authKey, PubSubGrant grant);
    void revoke(const std::string& authKey);

    // Presence: who is on a channel (sorted); a time-out, or a leave, of the uuid wherever it is
    // present; a time-out of everyone whose presence time-out has passed on the options' clock.
    // The observer hears of every presence event, on a server thread, without the server's lock.
    std::vector<std::string> occupants(const std::string& channel) const;
    void timeOut(const std::string& uuid);
    void leave(const std::string& uuid);
    // The process's own client `uuid` joins the channels and stays until it leaves them (a day at
    // most, the longest presence time-out).
    void join(const std::string& uuid, const std::vector<std::string>& channels);
    void leave(const std::string& uuid, const std::vector<std::string>& channels);
    void expirePresence();
    void setPresenceObserver(std::function<void(const PubSubPresenceChange&)> observer);

    std::vector<PubSubPushRegistration> pushRegistrations() const;
    // The latest publications handed to registered devices, oldest first.
    std::vector<PubSubPushDelivery> pushDeliveries() const;

    // The next `count` requests whose decoded path starts with `pathPrefix` get the fault.
    void scriptFault(const std::string& pathPrefix, PubSubFault fault, int count = 1);
    // Drops every held request's connection; their clients see a network error.
    void dropConnections();
    // Answers the oldest held subscribe request of whoever holds the most, at once and empty, so
    // its thread can serve a request that waits for one.
    void shedHeldRequest();
    // The same, only while at least `held` requests are held.
    void shedHeldRequestWhenHolding(size_t held);
    // Subscribe requests held now.
    size_t heldRequestCount() const;
    // The latest requests, oldest first.
    std::vector<PubSubRecordedRequest> requests() const;

private:
    void handle(const httplib::Request& in, httplib::Response& out);
    PubSubHTTPAnswer answer(PubSubHTTPRequest request);
    PubSubHTTPAnswer route(const PubSubHTTPRequest& request);
    // Holds the request until a dropConnections() after its arrival, or stop(), drops it.
    PubSubHTTPAnswer hang(uint64_t dropGeneration);

    std::unique_ptr<PubSubHub> hub_;
    std::unique_ptr<PubSubSubscribeEndpoint> subscribe_;
    std::unique_ptr<PubSubPublishEndpoint> publish_;
    std::unique_ptr<PubSubChannelGroupEndpoint> channelGroups_;
    std::unique_ptr<PubSubPresenceEndpoint> presence_;
    std::unique_ptr<PubSubPushEndpoint> push_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string host_;
    int port_ = 0;
};

} // namespace qvserver
