#pragma once

namespace platform {

// Where the application is in its life: in front and taking touches, in front but interrupted
// (launching, an alert of the system, the way to or from the background), or in the background.
enum class ApplicationState { Active, Inactive, Background };

} // namespace platform
