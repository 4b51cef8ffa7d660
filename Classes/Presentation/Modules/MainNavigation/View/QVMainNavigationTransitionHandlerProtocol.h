#pragma once

#include <functional>
#include <memory>

class QVLandingModuleInput;

// How the root navigation goes back to landing.
class QVMainNavigationTransitionHandlerProtocol {
public:
    using Completion = std::function<void(const std::shared_ptr<QVLandingModuleInput>& landing)>;

    virtual ~QVMainNavigationTransitionHandlerProtocol() = default;

    // Closes everything above landing; the completion gets landing's input (none when the root
    // hands out none) once landing is shown.
    virtual void closeRelatedSubmodulesCompletion(Completion completion) = 0;
};
