#include "Platform/Foundation/CurrentQueueScope.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// The queues whose blocks the calling thread is running, innermost last.
thread_local std::vector<const DispatchQueue*> tlsCurrentQueues;
} // namespace

CurrentQueueScope::CurrentQueueScope(const DispatchQueue* queue) {
    tlsCurrentQueues.push_back(queue);
}

CurrentQueueScope::~CurrentQueueScope() {
    tlsCurrentQueues.pop_back();
}

bool CurrentQueueScope::isRunning(const DispatchQueue* queue) {
    return std::find(tlsCurrentQueues.begin(), tlsCurrentQueues.end(), queue) !=
           tlsCurrentQueues.end();
}

} // namespace platform
