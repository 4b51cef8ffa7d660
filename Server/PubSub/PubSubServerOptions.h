#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace qvserver {

// How a PubSubServer behaves. The keys have no defaults: whoever runs the server sets them.
struct PubSubServerOptions {
    std::string publishKey;
    std::string subscribeKey;
    // Seconds a subscribe request waits for news before it answers empty (the service: ~280).
    double holdSeconds = 2.0;
    // Messages kept per channel for subscribers that come back with an older timetoken.
    size_t messagesKeptPerChannel = 100;
    size_t messagesPerAnswer = 100;
    // Counted on the percent-encoded message plus the channel name, as the service counts.
    size_t maximumMessageSize = 32 * 1024;
    int region = 4;
    // Subscribe requests one owner's keys may hold at once; a newer one answers the oldest empty.
    size_t heldPerOwner = 4;
    // Threads of the listener that start() runs; every held subscribe request keeps one.
    size_t threadCount = 32;
    // The most recent requests kept for requests(), and push deliveries for pushDeliveries().
    size_t requestsKept = 1000;
    // Asked on a subscribe or heartbeat request's own thread, before it announces presence and
    // about once a second while it holds: true once its client has closed the connection, which
    // drops the request. Empty: holds last until news or time-out.
    std::function<bool()> clientHasGone;
    // Asked, under the service's lock, each time a subscribe request starts to hold, with the
    // number now held: true when requests wait for a thread only an ended hold can free, which
    // sheds the oldest hold of whoever holds the most. Empty: nothing waits.
    std::function<bool(size_t held)> requestsWaitForThread;
    // Time for timetokens and presence time-outs; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
};

} // namespace qvserver
