#pragma once

#include "Platform/UI/NavigationControllerOperation.h"
#include "Platform/UI/ViewControllerAnimatedTransitioning.h"

// Between sign-up pages: the pages slide, the title cross-fades, the navigation bar cross-fades
// with a picture of itself, and a logo that changes place flies to the new one and fades there.
class QVSignUpPushTransition final : public platform::ViewControllerAnimatedTransitioning {
public:
    static constexpr double kDuration = 0.5;
    static constexpr double kLogoFadeDuration = 0.5;

    // Anything but a push is animated as a pop.
    platform::NavigationControllerOperation operation =
        platform::NavigationControllerOperation::Push;

    double transitionDuration(
        const std::shared_ptr<platform::ViewControllerContextTransitioning>&) const override {
        return kDuration;
    }
    void animateTransition(const std::shared_ptr<platform::ViewControllerContextTransitioning>&
                               transitionContext) override;
};
