/*
 * Offers the screen's crashLogs pointer to an injector, which receives it typed as the CrashLogs
 * interface.
 */
#include "tests/Platform/Container/SampleServices.h"

#include "Platform/Container/ProtocolInjector.h"

namespace sample {

void ScreenViewController::injectPropertiesByProtocol(platform::ProtocolInjector& injector) {
    injector.inject(crashLogs);
}

} // namespace sample
