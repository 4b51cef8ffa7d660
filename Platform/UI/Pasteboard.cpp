/*
 * Creates one shared pasteboard on first use and returns it thereafter.
 */
#include "Platform/UI/Pasteboard.h"

namespace platform {

Pasteboard& Pasteboard::generalPasteboard() {
    static Pasteboard shared;
    return shared;
}

} // namespace platform
