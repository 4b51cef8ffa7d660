#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationControllerDelegate.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>

namespace platform {
class Control;
class ImageView;
class Label;
class ScrollView;
} // namespace platform

class QVLoginNavigationController;

// What the sign-up steps a member may skip share: the logo in the bar with a skip button, the form
// in a scroll view under a light heading, and the wizard's bar, which shows once the form scrolls
// under it. Main thread only.
class QVSignUpStepViewController : public QVBaseViewController,
                                   public QVLoginNavigationControllerDelegate,
                                   public platform::ScrollViewDelegate {
public:
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

protected:
    // The scroll view, the logo and the heading, which reads `title` until it is laid out.
    void buildStepViews(const char* title);
    void setupNavigationItems();
    // Under another navigation controller the wizard's calls have no container to reach.
    QVLoginNavigationController* wizard();
    // The heading across the top, larger on a tall screen.
    void layoutTitle(double width, bool tall);
    virtual void skipButtonPressed() = 0;

    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::ImageView> logoImageView_;
    std::shared_ptr<platform::Label> titleLabel_;

private:
    void onSkipButtonPressed(const std::shared_ptr<platform::Control>& sender);
};
