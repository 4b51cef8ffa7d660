#pragma once

namespace platform {

// How a segue shows its destination: pushed on the source's navigation controller (presented
// when there is none), presented modally, by the segue's own perform block, by returning to a
// controller already on screen, or embedded as a child filling the source's view.
enum class StoryboardSegueKind { Push, Modal, Custom, Unwind, Embed };

} // namespace platform
