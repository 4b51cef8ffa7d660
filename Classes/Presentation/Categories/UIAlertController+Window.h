#pragma once

#include <memory>

namespace platform {
class AlertController;
class Window;
} // namespace platform

// Shows an alert or a sheet in a window of its own above the whole application, whatever screen
// or modal presentation is on top, and lets the window go when the alert leaves the screen. Main
// thread only.
namespace AlertWindow {

// A new window at the alert level, key and visible, whose portrait-only root presents the alert.
void show(const std::shared_ptr<platform::AlertController>& alert);
// Dismisses the alert; its window goes once the alert has disappeared.
void hide(const std::shared_ptr<platform::AlertController>& alert);
// The window showing the alert; none before show and after it disappeared.
std::shared_ptr<platform::Window> alertWindow(const platform::AlertController& alert);
void setAlertWindow(const platform::AlertController& alert,
                    std::shared_ptr<platform::Window> window);

} // namespace AlertWindow
