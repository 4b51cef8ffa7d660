#pragma once

#include "Platform/Foundation/ObserverList.h"
#include "Platform/Net/HTTPTiming.h"

namespace platform {

// The process-wide hook list told about every finished request. Observers run on the HTTP
// worker thread and must only hand the record on (to a queue of their own).
class HTTPTimingObservers : public ObserverList<HTTPTiming> {
public:
    static HTTPTimingObservers& shared();
};

} // namespace platform
