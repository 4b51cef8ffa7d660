#pragma once

#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationTransitionHandlerProtocol.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewInput.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"

#include <functional>
#include <memory>

class QVMainNavigationViewOutput;

// The root navigation: landing at the root, the tab bar and everything after it above, and the
// update alerts in windows of their own. Main thread only.
class QVMainNavigationViewController final : public QVNavigationController,
                                             public platform::ViewControllerTransitionHandler,
                                             public QVMainNavigationViewInput,
                                             public QVMainNavigationTransitionHandlerProtocol {
public:
    std::shared_ptr<QVMainNavigationViewOutput> output;
    // Runs once, when the animated return to landing has shown landing.
    std::function<void()> transitionCompleteBlock;

    void viewDidLoad() override;

    void setupInitialState() override;
    void showUpdateAvailableAlertWithError(const QVError& error) override;
    void showUpdateRequiredAlertWithError(const QVError& error) override;
    int64_t viewControllersCount() override;

    void closeRelatedSubmodulesCompletion(Completion completion) override;

    void navigationControllerDidShowViewControllerAnimated(
        const std::shared_ptr<platform::NavigationController>& navigationController,
        const std::shared_ptr<platform::ViewController>& viewController, bool animated) override;
};
