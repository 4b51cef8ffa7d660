/*
 * Holds the display state of the login container and hands out its parts. Display values live in
 * plain fields that inline getters read back, while the setters for them are defined out of line,
 * so a change should go through a setter and not straight to a field. The page that hears the
 * forward button is held weakly, the toolbar's views are shared. Button presses and keyboard
 * notifications come in through the private handlers.
 */
#pragma once

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationControllerDelegate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
// Incomplete types are enough here, because the header only names these classes in references and
// smart pointers. Code that calls through the pointers must include the full headers.
class Control;
class NotificationObserver;
struct Notification;
} // namespace platform

class KVBLoaderView;
class QVArrowButton;
class QVLoginNavigationControllerDelegate;
class QVPageControl;
class QVProgressView;

// The navigation container of the login and wizard pages: a toolbar above every page that follows
// the keyboard, with BACK and NEXT (or DONE), the step dots, a progress bar and a loader in the
// forward button's place; the page on top hears the forward button. Main thread only.
class QVLoginNavigationController final : public platform::NavigationController,
                                          public platform::NavigationControllerDelegate {
public:
    static constexpr double kToolbarHeight = 48;
    static constexpr double kFadeDuration = 0.25;

    QVLoginNavigationController();
    ~QVLoginNavigationController() override;

    // Locks the weak reference, so the result is null when no delegate was set or the page has
    // since been destroyed. Check it before each use; while held, the returned pointer keeps the
    // page alive.
    std::shared_ptr<QVLoginNavigationControllerDelegate> navigationDelegate() const {
        return navigationDelegate_.lock();
    }
    // Takes no ownership: a page may hold the container strongly without forming a cycle, but
    // somebody else must keep the page alive.
    void setNavigationDelegate(std::weak_ptr<QVLoginNavigationControllerDelegate> delegate) {
        navigationDelegate_ = std::move(delegate);
    }

    bool shouldShowNavigationToolbar() const { return shouldShowNavigationToolbar_; }
    void setShouldShowNavigationToolbar(bool show);
    bool shouldShowNavigationButtons() const { return shouldShowNavigationButtons_; }
    void setShouldShowNavigationButtons(bool show);
    bool shouldShowNavigationToolbarShadow() const { return shouldShowNavigationToolbarShadow_; }
    void setShouldShowNavigationToolbarShadow(bool show);
    bool forwardButtonEnabled() const { return forwardButtonEnabled_; }
    void setForwardButtonEnabled(bool enabled);
    bool backButtonEnabled() const { return backButtonEnabled_; }
    void setBackButtonEnabled(bool enabled);
    double navigationBarAlpha() const { return navigationBarAlpha_; }
    void setNavigationBarAlpha(double alpha);
    double toolbarProgress() const { return toolbarProgress_; }
    void setToolbarProgress(double progress);
    uint64_t expectedControllersCount() const { return expectedControllersCount_; }
    void setExpectedControllersCount(uint64_t count);
    // Unlike the neighbouring properties, the index has no field of its own in this class, so the
    // getter is not a plain read of a stored value.
    uint64_t currentControllerIndex() const;
    void setCurrentControllerIndex(uint64_t index);

    void showToolbarLoading();
    void hideToolbarLoading();
    void hideForwardButton();

    void pushViewController(const std::shared_ptr<platform::ViewController>& viewController,
                            bool animated) override;
    std::shared_ptr<platform::ViewController> popViewControllerAnimated(bool animated) override;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;

    // Belongs to the delegate interface, not to the controller base, so it is asked only when this
    // object is acting as a navigation controller's delegate.
    std::shared_ptr<platform::ViewControllerAnimatedTransitioning>
    navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
        const std::shared_ptr<platform::NavigationController>& navigationController,
        platform::NavigationControllerOperation operation,
        const std::shared_ptr<platform::ViewController>& fromViewController,
        const std::shared_ptr<platform::ViewController>& toViewController) override;

    // These getters return references to the member pointers, which start out null. Copy the
    // pointer if the view must outlive the container or a later reassignment of the member.
    const std::shared_ptr<platform::View>& toolbarContainerView() const {
        return toolbarContainerView_;
    }
    const std::shared_ptr<QVArrowButton>& backButton() const { return backButton_; }
    const std::shared_ptr<QVArrowButton>& forwardButton() const { return forwardButton_; }
    const std::shared_ptr<QVPageControl>& pageControl() const { return pageControl_; }
    const std::shared_ptr<QVProgressView>& progressView() const { return progressView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    double bottomToolbarInset() const { return bottomToolbarInset_; }

private:
    void buildToolbar();
    void setForwardTitleAndImage(const char* title, const char* imageName);
    void placeToolbar();
    void onBackButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void onForwardButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide(const platform::Notification& notification);

    std::weak_ptr<QVLoginNavigationControllerDelegate> navigationDelegate_;
    // The flags start at false, so toolbar, buttons and shadow count as off and both buttons as
    // disabled until something sets them.
    bool shouldShowNavigationToolbar_ = false;
    bool shouldShowNavigationButtons_ = false;
    bool shouldShowNavigationToolbarShadow_ = false;
    bool forwardButtonEnabled_ = false;
    bool backButtonEnabled_ = false;
    // Starts at 0, a fully transparent bar, where QVNavigationController starts at 1.
    double navigationBarAlpha_ = 0;
    double toolbarProgress_ = 0;
    // Unsigned, so with no expected pages an expression such as count - 1 wraps to the largest
    // 64-bit value instead of giving -1.
    uint64_t expectedControllersCount_ = 0;

    std::shared_ptr<platform::View> toolbarContainerView_;
    std::shared_ptr<QVArrowButton> backButton_;
    std::shared_ptr<QVArrowButton> forwardButton_;
    std::shared_ptr<QVPageControl> pageControl_;
    std::shared_ptr<QVProgressView> progressView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    double bottomToolbarInset_ = 0;
    // Shared ownership of the observers lasts as long as the container keeps them in this list.
    std::vector<std::shared_ptr<platform::NotificationObserver>> keyboardObservers_;
};
