#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace qvserver {

// The own listener's pool of threads. Each connection takes its place as the accept loop hands
// it over, so a request that waits for a thread keeps the place its client sent it in; with one
// request per connection, that place is the request's.
class PubSubArrivalQueue final : public httplib::TaskQueue {
public:
    PubSubArrivalQueue(size_t threads, std::function<uint64_t()> nextArrival);

    void enqueue(std::function<void()> fn) override;
    void shutdown() override { pool_.shutdown(); }

    // The place of the connection this thread serves; empty on threads of other pools.
    static std::optional<uint64_t> arrivalOfThisConnection();

private:
    httplib::ThreadPool pool_;
    std::function<uint64_t()> nextArrival_;
};

} // namespace qvserver
