/*
 * Declares a controller with two roles: a screen that gets lifecycle, keyboard and segue hooks
 * from its base, and the view that the presenter commands through QVConfirmPhoneNumberViewInput.
 * The subview pointers stay null until setupInitialState, so the getters may return null before
 * then.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewInput.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Control;
class Label;
} // namespace platform

class KVBLoaderView;
class QVConfirmPhoneNumberViewOutput;
class QVTextField;

// The code sent to the new recovery number: typed, then confirmed with Done, or sent again.
// Main thread only.
class QVConfirmPhoneNumberViewController final : public QVBaseViewController,
                                                 public QVConfirmPhoneNumberViewInput {
public:
    static constexpr const char* kTitleFormat = "Enter confirmation code that we sent to %@";
    static constexpr double kMargin = 16;
    // Compared with screen width divided by height. The test is strictly greater, so a ratio of
    // exactly 0.6 keeps the roomy layout.
    static constexpr double kCompactScreenRatio = 0.6;

    // A strong pointer: the screen keeps its presenter alive, while the presenter points back
    // weakly.
    std::shared_ptr<QVConfirmPhoneNumberViewOutput> output;

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Button>& doneButton() const { return doneButton_; }
    const std::shared_ptr<platform::Button>& resendButton() const { return resendButton_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<QVTextField>& codeTextField() const { return codeTextField_; }
    // The last keyboard's end frame.
    const platform::Rect& keyboardRect() const { return keyboardRect_; }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void prepareForSegue(const platform::StoryboardSegue& segue, const std::any& sender) override;
    std::string screenName() override { return "Confirm phone number"; }

    void setupInitialState() override;
    void showLoading() override;
    void hideLoading() override;
    void hideKeyboard() override;
    void setPhoneNumber(const std::string& phoneNumber) override;

    // Targets of the control events registered in setupInitialState and buildCodeField; none of
    // the three uses its sender.
    void doneButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void resendButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void codeTextFieldValueChanged(const std::shared_ptr<platform::Control>& sender);

private:
    void buildCodeField();

    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Button> doneButton_;
    std::shared_ptr<platform::Button> resendButton_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    // Doubles as the sign that the subviews are built: the layout and viewWillDisappear test this
    // pointer alone.
    std::shared_ptr<QVTextField> codeTextField_;
    // Written only when a keyboard is about to show, so the controls keep their place after it
    // hides.
    platform::Rect keyboardRect_;
};
