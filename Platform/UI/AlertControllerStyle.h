#pragma once

namespace platform {

// An alert in the middle of the screen, or a sheet of actions from the bottom edge.
enum class AlertControllerStyle { ActionSheet, Alert };

} // namespace platform
