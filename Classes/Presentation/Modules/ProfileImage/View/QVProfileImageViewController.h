/*
 * Declares a page that fills three roles besides being a signup step: delegate of its text view,
 * receiver of the presenter's commands, and a participant in the wizard's animated transitions,
 * which is why the logo and title are exposed. The title, logo and scroll view are inherited; the
 * photo button, badge and text view are its own and are created in buildViews. Code that touches
 * those three needs the view to be loaded first.
 */
#pragma once

#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewInput.h"
#include "Classes/Presentation/Modules/SignUpBase/View/QVSignUpStepViewController.h"
#include "Platform/UI/TextViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
class ScrollView;
} // namespace platform

class QVLoginNavigationController;
class QVProfileImageViewOutput;
class QVTextView;

// The wizard's last page: a round photo button with an add badge, and a short biography below.
// Main thread only.
class QVProfileImageViewController final : public QVSignUpStepViewController,
                                           public platform::TextViewDelegate,
                                           public QVProfileImageViewInput,
                                           public QVSignUpAnimatedTransitioning {
public:
    // Serves both as the heading passed to buildStepViews and as the screen name, so changing it
    // changes both.
    static constexpr const char* kTitle = "Profile image";
    // Side of the square that layout rounds with a radius of half this value, 40.
    static constexpr double kPhotoSide = 80;
    static constexpr double kBadgeSide = 22;
    // Added to the keyboard's height when the keyboard opens, because the wizard's toolbar takes
    // up room above it.
    static constexpr double kKeyboardToolbarHeight = 52;

    // Owning, while the presenter holds this view weakly. Events are dropped when it is null.
    std::shared_ptr<QVProfileImageViewOutput> output;

    // The logo and title belong to the inherited step page; these overrides hand them out without
    // creating anything.
    const std::shared_ptr<platform::ImageView>& logoImageView() const override {
        return logoImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return titleLabel_; }
    const std::shared_ptr<platform::Button>& profileImageButton() const {
        return profileImageButton_;
    }
    const std::shared_ptr<platform::ImageView>& plusImageView() const { return plusImageView_; }
    const std::shared_ptr<QVTextView>& textView() const { return textView_; }
    // Height kept free at the bottom of the scroll area: 0 while the keyboard is hidden, otherwise
    // the keyboard plus its toolbar.
    double bottomScrollInset() const { return bottomScrollInset_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    std::string screenName() override { return kTitle; }

    void setupInitialState() override;
    void setProfileImage(const platform::Image& image) override;
    // Puts text into the field directly, without telling the output itself.
    void setBiography(const std::string& biography) override;
    void setNextStepEnabled(bool enabled) override;
    void showNextStepLoading() override;
    void finishNextStepLoading() override;
    // Turns the forward button back on; it closes no alert.
    void dismissError() override;
    void didTriggerRetryButton() override;

    bool textViewShouldChangeTextInRangeReplacementText(
        const std::shared_ptr<platform::TextView>& textView, platform::TextRange range,
        const std::string& text) override;
    void textViewDidChange(const std::shared_ptr<platform::TextView>& textView) override;
    void loginNavigationControllerDidRequestNextStep(
        QVLoginNavigationController& navigationController) override;

private:
    // Must run before the first layout pass or keyboard event, as both use the created views
    // without a null check.
    void buildViews();
    void profileImageButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void skipButtonPressed() override;

    // Null until viewDidLoad, like the two views below.
    std::shared_ptr<platform::Button> profileImageButton_;
    std::shared_ptr<platform::ImageView> plusImageView_;
    std::shared_ptr<QVTextView> textView_;
    // Written by the keyboard handlers and read by layout, so both arrive at the same scroll frame
    // whichever runs last.
    double bottomScrollInset_ = 0;
};
