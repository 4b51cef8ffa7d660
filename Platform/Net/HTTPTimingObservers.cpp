/*
 * Creates the process-wide list on first use; C++ makes that initialisation thread-safe.
 */
#include "Platform/Net/HTTPTimingObservers.h"

namespace platform {

HTTPTimingObservers& HTTPTimingObservers::shared() {
    static HTTPTimingObservers observers;
    return observers;
}

} // namespace platform
