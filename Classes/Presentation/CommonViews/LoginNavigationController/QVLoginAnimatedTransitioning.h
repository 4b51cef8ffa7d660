#pragma once

// A login page that animates its own content in and out during the login transition.
class QVLoginAnimatedTransitioning {
public:
    virtual ~QVLoginAnimatedTransitioning() = default;

    // The look at the start of a login transition.
    virtual void setupInitialTransitionState() = 0;
    // The resting look.
    virtual void setupFinalTransitionState() = 0;
};
