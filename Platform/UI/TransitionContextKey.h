#pragma once

namespace platform {

// The two sides of a controller transition.
enum class TransitionContextKey { From, To };

} // namespace platform
