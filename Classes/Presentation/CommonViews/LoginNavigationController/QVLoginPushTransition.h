#pragma once

#include "Platform/UI/ViewControllerAnimatedTransitioning.h"

// Between the e-mail and password pages: the bar leaves, the new page fades in, the bar returns,
// while each page animates its own content out and in.
class QVLoginPushTransition final : public platform::ViewControllerAnimatedTransitioning {
public:
    static constexpr double kDuration = 1.5;

    double transitionDuration(
        const std::shared_ptr<platform::ViewControllerContextTransitioning>&) const override {
        return kDuration;
    }
    void animateTransition(const std::shared_ptr<platform::ViewControllerContextTransitioning>&
                               transitionContext) override;
};
