/*
 * Declares the password page as four roles in one object: a controller with its own lifecycle, the
 * delegate of its text field, the display that output drives, and a participant in the login page
 * transition. Events leave through output and commands come back through the view input overrides.
 * The views are created in viewDidLoad, so commands and transition steps have to come after it.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldDelegate.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewInput.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
class View;
} // namespace platform

class KVBLoaderView;
class QVArrowButton;
class QVLoginPasswordViewOutput;
class QVTextField;

// The second login page: the member's greeting, address and picture above the password field.
// Main thread only.
class QVLoginPasswordViewController final : public QVBaseViewController,
                                            public QVTextFieldDelegate,
                                            public QVLoginPasswordViewInput,
                                            public QVLoginAnimatedTransitioning {
public:
    // Used twice, as the forgot button's caption and as the title of the alert it leads to; both
    // uses localize it.
    static constexpr const char* kForgotPasswordTitle = "Forgot password?";
    static constexpr const char* kForgotPasswordMessage = "Reset your password?";

    // Checked before each use, so a page without an output still shows but its events go nowhere.
    // This reference is strong, while the presenter's reference back to the view is weak, which
    // avoids an ownership cycle.
    std::shared_ptr<QVLoginPasswordViewOutput> output;

    // This and the other view getters return null until viewDidLoad has built the views.
    const std::shared_ptr<platform::View>& welcomeContainerView() const {
        return welcomeContainerView_;
    }
    const std::shared_ptr<platform::ImageView>& userImageView() const { return userImageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<QVTextField>& passwordTextField() const { return passwordTextField_; }
    const std::shared_ptr<QVArrowButton>& loginButton() const { return loginButton_; }
    const std::shared_ptr<platform::Button>& forgotPasswordButton() const {
        return forgotPasswordButton_;
    }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    // The last keyboard's height; the usual keyboard's until one has come up.
    double loginKeyboardHeight() const { return loginKeyboardHeight_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    std::string screenName() override { return "Login password"; }

    void setupInitialState() override;
    void showEmailData(const std::shared_ptr<QVEmailData>& emailData) override;
    void showForgotPasswordPromt() override;
    void startLoading() override;
    void endLoading() override;
    void enableLoginButton() override;
    void disableLoginButton() override;
    void hideKeyboard() override;

    // Called before setupFinalTransitionState, which undoes its shifted frames and zero opacities;
    // without that second call the greeting would stay invisible.
    void setupInitialTransitionState() override;
    void setupFinalTransitionState() override;

    // Always returns false, because the method carries out the edit itself.
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;
    bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>& textField) override;

private:
    void buildViews();
    // Run with false first on each layout pass, then again with true if the title reaches too far
    // down.
    void layoutControls(bool compact);
    void onLoginButton(const std::shared_ptr<platform::Control>& sender);
    void onForgotPasswordButton(const std::shared_ptr<platform::Control>& sender);

    std::shared_ptr<platform::View> welcomeContainerView_;
    std::shared_ptr<platform::ImageView> userImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> subtitleLabel_;
    std::shared_ptr<QVTextField> passwordTextField_;
    std::shared_ptr<QVArrowButton> loginButton_;
    std::shared_ptr<platform::Button> forgotPasswordButton_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    // Nonzero from the start, so a layout pass before the first keyboard event already leaves room
    // at the bottom.
    double loginKeyboardHeight_ = 216;
};
