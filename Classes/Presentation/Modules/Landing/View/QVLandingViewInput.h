#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>

namespace platform {
class ViewController;
}

// The three looks of landing (initial, loading, welcome) and the Google screens it presents.
class QVLandingViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void setupLoadingState() = 0;
    virtual void setupWelcomeStateAnimated(bool animated) = 0;
    virtual void
    needPresentViewController(const std::shared_ptr<platform::ViewController>& controller) = 0;
    virtual void
    needDismissViewController(const std::shared_ptr<platform::ViewController>& controller) = 0;
};
