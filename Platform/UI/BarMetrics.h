#pragma once

namespace platform {

// The bar heights a background image is given for; portrait phones use Default.
enum class BarMetrics { Default, Compact };

} // namespace platform
