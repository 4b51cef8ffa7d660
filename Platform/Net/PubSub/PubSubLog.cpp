/*
 * Prints one prefixed line to standard error when enabled, otherwise nothing.
 */
#include "Platform/Net/PubSub/PubSubLog.h"

#include <cstdio>

namespace platform {

void PubSubLog::write(bool enabled, const std::string& line) {
    if (enabled) std::fprintf(stderr, "[PubSub] %s\n", line.c_str());
}

} // namespace platform
