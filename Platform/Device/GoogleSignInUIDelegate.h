#pragma once

#include <memory>

namespace platform {

class ViewController;

// Shows and hides the pages of an interactive Google sign-in.
class GoogleSignInUIDelegate {
public:
    virtual ~GoogleSignInUIDelegate() = default;

    virtual void presentViewController(const std::shared_ptr<ViewController>& viewController) = 0;
    virtual void dismissViewController(const std::shared_ptr<ViewController>& viewController) = 0;
};

} // namespace platform
