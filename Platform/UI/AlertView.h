#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {

class AlertController;

// The view of an alert controller. Its dump line carries the style, title, message and actions:
// AlertView (0,0,375,667) alert title="Forgot password?" message="…" actions=["Cancel" (cancel),
// "Reset"].
class AlertView : public View {
public:
    AlertView(const Rect& frame, const std::shared_ptr<AlertController>& controller);

    std::shared_ptr<AlertController> controller() const { return controller_.lock(); }

    std::string describe() const override;

private:
    std::weak_ptr<AlertController> controller_;
};

} // namespace platform
