#pragma once

#include "Platform/UI/ViewController.h"

// The root of the chat banners' window: turns with the device but stays in portrait.
class QVController final : public platform::ViewController {
public:
    bool shouldAutorotate() const override { return true; }
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return platform::InterfaceOrientationMask::Portrait;
    }
};
