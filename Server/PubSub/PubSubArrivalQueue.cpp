/*
 * Numbers each connection on the thread that enqueues it, then lends that number to the code
 * serving it through a thread-local.
 */
#include "Server/PubSub/PubSubArrivalQueue.h"

namespace qvserver {

namespace {

thread_local std::optional<uint64_t> arrivalOfThisThread;

} // namespace

PubSubArrivalQueue::PubSubArrivalQueue(size_t threads, std::function<uint64_t()> nextArrival)
    : pool_(threads), nextArrival_(std::move(nextArrival)) {}

void PubSubArrivalQueue::enqueue(std::function<void()> fn) {
    // The capture calls nextArrival_ now, not when a pool thread becomes free.
    pool_.enqueue([arrival = nextArrival_(), fn = std::move(fn)] {
        arrivalOfThisThread = arrival;
        fn();
        arrivalOfThisThread.reset();
    });
}

std::optional<uint64_t> PubSubArrivalQueue::arrivalOfThisConnection() {
    return arrivalOfThisThread;
}

} // namespace qvserver
