/*
 * Builds the shared observer list on first use, once even with concurrent callers.
 */
#include "Platform/UI/ImageLoaderTimingObservers.h"

namespace platform {

ImageLoaderTimingObservers& ImageLoaderTimingObservers::shared() {
    static ImageLoaderTimingObservers observers;
    return observers;
}

} // namespace platform
