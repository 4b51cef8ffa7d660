/*
 * Declares the page in its several roles: the view the presenter commands, the delegate of its own
 * fields and scroll view, and the source of the logo and title asked for through
 * QVSignUpAnimatedTransitioning. Commands arrive through the view input methods, and user actions
 * leave through the output. The subviews exist only after viewDidLoad, so the accessors return
 * null pointers until then.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollectionDelegate.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class Control;
class ImageView;
class Label;
class ScrollView;
class View;
} // namespace platform

class KVBLoaderView;
class QVArrowButton;
class QVSignUpViewOutput;
class QVTextField;
class QVTextFieldCollection;

// The wizard's first page: first name, last name and password of a new member. Main thread only.
class QVSignUpViewController final : public QVBaseViewController,
                                     public QVTextFieldCollectionDelegate,
                                     public platform::ScrollViewDelegate,
                                     public QVSignUpViewInput,
                                     public QVSignUpAnimatedTransitioning {
public:
    // Owned here, while the presenter points back weakly. It may be null, in which case user
    // actions are not reported.
    std::shared_ptr<QVSignUpViewOutput> output;

    // The accessors return references to members; copy the pointer if it has to outlast the
    // controller.
    const std::shared_ptr<platform::ImageView>& logoImageView() const override {
        return logoImageView_;
    }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return titleLabel_; }
    const std::shared_ptr<platform::Label>& subTitleLabel() const { return subTitleLabel_; }
    const std::shared_ptr<QVTextFieldCollection>& textFieldsCollection() const {
        return textFieldsCollection_;
    }
    const std::shared_ptr<QVTextField>& passwordTextField() const { return passwordTextField_; }
    const std::shared_ptr<QVArrowButton>& signupButton() const { return signupButton_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    // Has to run before the layout, keyboard and loading methods, which use the subviews without
    // checking them.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    // Sends the form if Return on the password field asked for it; otherwise does nothing.
    void keyboardDidHide() override;
    std::string screenName() override { return "Sign up"; }

    void setupInitialState() override;
    void startLoading() override;
    void endLoading() override;
    // Enabling is independent of loading: this pair sets the enabled flag, while the loading pair
    // changes only alphas.
    void enableSignupButton() override;
    void disableSignupButton() override;

    void textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>& textField) override;
    // Returns false for every password edit, having already applied it; for names it returns the
    // length check's answer.
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;
    bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>& textField) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

private:
    void buildViews();
    // Takes the title before localization and looks it up itself.
    std::shared_ptr<QVTextField> addField(const char* title);
    void reportEdit(const std::shared_ptr<platform::Control>& sender);
    void onSignupButton(const std::shared_ptr<platform::Control>& sender);

    std::shared_ptr<platform::ImageView> logoImageView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    // Holds both labels, whose frames are relative to it, so its 32-point margin applies to them
    // together.
    std::shared_ptr<platform::View> labelsContainerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> subTitleLabel_;
    // Creates the three fields; the pointers below refer to the same objects and serve to tell
    // senders apart.
    std::shared_ptr<QVTextFieldCollection> textFieldsCollection_;
    std::shared_ptr<QVTextField> firstNameTextField_;
    std::shared_ptr<QVTextField> lastNameTextField_;
    std::shared_ptr<QVTextField> passwordTextField_;
    std::shared_ptr<QVArrowButton> signupButton_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    // Starts above zero so that the first layout already leaves room for a keyboard. Showing the
    // keyboard replaces it with the real height, and hiding sets it to 0.
    double signupKeyboardHeight_ = 216;
    // Raised by Return on the password field and lowered in keyboardDidHide, just before the form
    // is submitted.
    bool shouldTriggerSignUp_ = false;
};
