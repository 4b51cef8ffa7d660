#pragma once

namespace platform {

// How long the instance of a definition lives. The values are the container's own numbering.
enum class Scope {
    // One instance per top-level resolution, shared by every definition resolved within it.
    ObjectGraph = 0,
    // A new instance for every resolution.
    Prototype = 1,
    // One instance per container, created when the container loads.
    Singleton = 2,
    // Lives while anyone holds it; the next resolution after that builds a new one.
    WeakSingleton = 4,
};

} // namespace platform
