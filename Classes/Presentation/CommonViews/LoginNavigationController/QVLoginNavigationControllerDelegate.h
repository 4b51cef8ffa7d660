#pragma once

class QVLoginNavigationController;

// The page on top of the login container, told of taps on the forward button.
class QVLoginNavigationControllerDelegate {
public:
    virtual ~QVLoginNavigationControllerDelegate() = default;

    virtual void loginNavigationControllerDidRequestNextStep(
        QVLoginNavigationController& navigationController) = 0;
};
