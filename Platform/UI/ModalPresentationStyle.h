#pragma once

namespace platform {

// How a presented controller covers its presenter. Full screen removes the presenter's view once
// the presentation has ended; the "over" styles leave it in place underneath.
enum class ModalPresentationStyle { FullScreen, OverFullScreen, OverCurrentContext };

} // namespace platform
