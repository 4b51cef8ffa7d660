#pragma once

#include "Platform/UI/ViewController.h"

// The empty root of a window that exists only to present an alert; portrait only.
class QVDummyController final : public platform::ViewController {
public:
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return platform::InterfaceOrientationMask::Portrait;
    }
};
