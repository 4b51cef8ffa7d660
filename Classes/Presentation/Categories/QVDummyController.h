#pragma once

#include "Platform/UI/ViewController.h"

// The root of an alert's own window: turns with the device but stays in portrait.
class QVDummyController final : public platform::ViewController {
public:
    bool shouldAutorotate() const override { return true; }
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return platform::InterfaceOrientationMask::Portrait;
    }
};
