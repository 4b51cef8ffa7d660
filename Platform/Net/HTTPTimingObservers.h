#pragma once

#include "Platform/Net/HTTPTiming.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

// The process-wide hook list told about every finished request. Observers run on the HTTP
// worker thread and must only hand the record on (to a queue of their own).
class HTTPTimingObservers {
public:
    using Observer = std::function<void(const HTTPTiming&)>;
    using Token = uint64_t;

    static HTTPTimingObservers& shared();

    Token addObserver(Observer observer);
    // A notification already under way may still reach the observer once.
    void removeObserver(Token token);
    void notify(const HTTPTiming& timing) const;

private:
    mutable std::mutex mutex_;
    std::map<Token, std::shared_ptr<const Observer>> observers_;
    Token nextToken_ = 1;
};

} // namespace platform
