/*
 * Hands out scripted faults by path prefix, scanning from the oldest entry, so overlapping
 * prefixes are used up in scripting order.
 */
#include "Server/PubSub/PubSubFaultScript.h"

namespace qvserver {

void PubSubFaultScript::add(std::string pathPrefix, PubSubFault fault, int count) {
    if (count > 0) entries_.push_back({std::move(pathPrefix), std::move(fault), count});
}

std::optional<PubSubFault> PubSubFaultScript::take(const std::string& path) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!path.starts_with(it->pathPrefix)) continue;
        // Copied first, because the erase below invalidates the iterator.
        PubSubFault fault = it->fault;
        if (--it->remaining == 0) entries_.erase(it);
        return fault;
    }
    return std::nullopt;
}

} // namespace qvserver
