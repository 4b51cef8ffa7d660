#pragma once

namespace platform {

// Dark content on a light background (Default) or light content on a dark one.
enum class StatusBarStyle { Default, LightContent };

} // namespace platform
