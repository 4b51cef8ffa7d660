#pragma once

#include <memory>

namespace platform {
class AlertController;
}

namespace AlertWindow {

// Presents the alert above the application in a window of its own (alert level, a portrait-only
// empty root), made key and visible; once the alert has disappeared the window hides and goes.
void show(const std::shared_ptr<platform::AlertController>& alert);

} // namespace AlertWindow
