#pragma once

#include <memory>
#include <string>

namespace platform {

class View;

// The screen as text, for tests and the console: every visible window bottom to top, each view on
// a line of its own (its describe()), subviews indented two spaces under their superview.
// Hidden views and everything inside them are left out. Pending layout runs first, as it would
// before the screen is drawn.
class ScreenDump {
public:
    static std::string dump();
    static std::string dumpView(const std::shared_ptr<View>& view);
};

} // namespace platform
