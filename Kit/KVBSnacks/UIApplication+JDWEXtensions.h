#pragma once

#include <memory>
#include <vector>

namespace platform {
class ViewController;
} // namespace platform

// The application's visible view controllers, in the order they appeared: every controller is
// added after it appears and removed after it disappears. The record is kept by an appearance
// observer installed once; the application installs it at launch, and the snack bars make sure of
// it before their first bar.
namespace JDWEXtensions {

void installVisibleViewControllersTracking();
const std::vector<std::weak_ptr<platform::ViewController>>& visibleViewControllers();

} // namespace JDWEXtensions
