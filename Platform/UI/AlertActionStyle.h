/*
 * Tells ordinary, cancelling and destructive alert actions apart for whoever shows them.
 */
#pragma once

namespace platform {

enum class AlertActionStyle { Default, Cancel, Destructive };

} // namespace platform
