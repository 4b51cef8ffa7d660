#pragma once

namespace platform {

// Done draws the title in the bold weight.
enum class BarButtonItemStyle { Plain, Bordered, Done };

} // namespace platform
