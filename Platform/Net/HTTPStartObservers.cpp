/*
 * Creates the process-wide list on first use; C++ makes that initialisation thread-safe.
 */
#include "Platform/Net/HTTPStartObservers.h"

namespace platform {

HTTPStartObservers& HTTPStartObservers::shared() {
    static HTTPStartObservers observers;
    return observers;
}

} // namespace platform
