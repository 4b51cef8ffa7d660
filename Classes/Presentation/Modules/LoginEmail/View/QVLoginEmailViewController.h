/*
 * Declares the controller that fills several roles at once: the view its presenter drives, the
 * delegate of its text field, and the supplier of a logo and title to the login and sign-up
 * transitions. Events leave through output, and commands come back through the setup methods. The
 * controls are null until viewDidLoad() has run, so the setup and layout methods need a loaded
 * view.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldDelegate.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewInput.h"

#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class Control;
class ImageView;
class Label;
class View;
} // namespace platform

class KVBLoaderView;
class QVArrowButton;
class QVLoginEmailViewOutput;
class QVTextField;

// The first login page: the address to log in or sign up with. Main thread only.
class QVLoginEmailViewController final : public QVBaseViewController,
                                         public QVTextFieldDelegate,
                                         public QVLoginEmailViewInput,
                                         public QVLoginAnimatedTransitioning,
                                         public QVSignUpAnimatedTransitioning {
public:
    // Strong, while the presenter's pointer back is weak. Each use checks it for null, so a page
    // without an output still shows but reacts to nothing.
    std::shared_ptr<QVLoginEmailViewOutput> output;

    // The accessors return references to the members, so what they give is null before the view
    // has loaded.
    const std::shared_ptr<platform::View>& logoContainerView() const { return logoContainerView_; }
    const std::shared_ptr<platform::ImageView>& logoImageView() const override {
        return logoImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return titleLabel_; }
    const std::shared_ptr<QVTextField>& emailTextField() const { return emailTextField_; }
    const std::shared_ptr<QVArrowButton>& nextButton() const { return nextButton_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    // The last keyboard's height; the usual keyboard's until one has come up.
    double loginKeyboardHeight() const { return loginKeyboardHeight_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    std::string screenName() override { return "Login email"; }

    void setupInitialState() override;
    void setupLoadingState() override;
    void setupFinalState() override;

    // These two fade the logo and title out and in; the text field and button are left alone.
    void setupInitialTransitionState() override;
    void setupFinalTransitionState() override;

    bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;

    void closeButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

private:
    void buildViews();
    // Compact means a smaller logo and title font, used when the full-size block would overlap the
    // text field.
    void layoutControls(bool compact);
    void fadeLogoAndTitleTo(double alpha);
    void onNextButton(const std::shared_ptr<platform::Control>& sender);
    void onEmailChanged(const std::shared_ptr<platform::Control>& sender);

    // The logo and title sit inside this container, so their frames are relative to it, while the
    // field, button and loader are placed in the root view.
    std::shared_ptr<platform::View> logoContainerView_;
    std::shared_ptr<platform::ImageView> logoImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<QVTextField> emailTextField_;
    std::shared_ptr<QVArrowButton> nextButton_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    // Not zero, so a layout that runs before any keyboard has reported its frame already leaves
    // room for one.
    double loginKeyboardHeight_ = 216;
};
