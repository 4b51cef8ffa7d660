#pragma once

namespace platform {

// The push service a device token belongs to.
enum class PubSubPushType { APNS, FCM };

} // namespace platform
