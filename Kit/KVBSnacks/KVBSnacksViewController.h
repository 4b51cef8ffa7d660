#pragma once

#include "Platform/UI/ViewController.h"

// The root of the snack-bar window. It answers the rotation questions as the application's
// topmost visible controller does (the platform's answers while none is visible).
class KVBSnacksViewController : public platform::ViewController {
public:
    // The last visible controller that is not a snack-bar controller; empty when there is none.
    static std::shared_ptr<platform::ViewController> visibleViewController();

    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;
};
