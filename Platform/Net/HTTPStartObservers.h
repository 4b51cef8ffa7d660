#pragma once

#include "Platform/Foundation/ObserverList.h"

#include <string>

namespace platform {

// The process-wide hook list told of every request handed to the HTTP client, by its URL; with
// HTTPTimingObservers, which hears of each one's end, a listener knows what is in flight.
// Observers run on the thread that starts the request and must only count or hand the URL on.
class HTTPStartObservers : public ObserverList<std::string> {
public:
    static HTTPStartObservers& shared();
};

} // namespace platform
