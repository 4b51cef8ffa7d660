/*
 * Declares the password form as a view controller that is also the delegate of its fields and
 * scroll view, and the view the presenter drives. It owns the presenter through output, while the
 * presenter points back weakly. The subviews are null until viewDidLoad builds them, and the
 * presenter's calls use them without a check, so those calls must come after loading.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollectionDelegate.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class Control;
class Label;
class ScrollView;
} // namespace platform

class KVBLoaderView;
class QVArrowButton;
class QVChangePasswordViewOutput;
class QVTextField;
class QVTextFieldCollection;

// Two secure fields for the current and the new password and CHANGE, enabled while both pass;
// Return on the new password submits when CHANGE is enabled. Main thread only.
class QVChangePasswordViewController final : public QVBaseViewController,
                                             public QVTextFieldCollectionDelegate,
                                             public platform::ScrollViewDelegate,
                                             public QVChangePasswordViewInput {
public:
    // Left and right margin, so it is taken off the width twice.
    static constexpr double kMargin = 16;
    // Space between the label, fields and button, below the content, and around the button when it
    // is scrolled above the keyboard.
    static constexpr double kGap = 24;
    static constexpr double kLoaderSide = 24;

    std::shared_ptr<QVChangePasswordViewOutput> output;

    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<platform::Label>& label() const { return label_; }
    const std::shared_ptr<QVTextFieldCollection>& textFieldCollection() const {
        return textFieldCollection_;
    }
    // Both field accessors return null until the fields have been added.
    std::shared_ptr<QVTextField> oldPasswordField() const;
    std::shared_ptr<QVTextField> newPasswordField() const;
    const std::shared_ptr<QVArrowButton>& changeButton() const { return changeButton_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    double bottomInset() const { return bottomInset_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    // Not localized, unlike the title in the navigation bar, so the name is the same in every
    // language.
    std::string screenName() override { return "Change Password"; }

    void setupInitialState() override;
    void setChangeButtonEnabled(bool enabled) override;
    void showLoading() override;
    void finishLoading() override;

    // Serves both fields, so it has to tell them apart by comparing pointers.
    bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>& textField) override;

    void onCancelButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void onChangeButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void onOldPasswordChanged(const std::shared_ptr<platform::Control>& sender);
    void onNewPasswordChanged(const std::shared_ptr<platform::Control>& sender);

private:
    // Gives the shared pointer that targets and delegates are registered with.
    std::shared_ptr<QVChangePasswordViewController> self();
    // Must run before the ready event and before any layout that places the views.
    void buildViews();

    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::Label> label_;
    std::shared_ptr<QVTextFieldCollection> textFieldCollection_;
    std::shared_ptr<QVArrowButton> changeButton_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    // Height the keyboard takes from the bottom, or 0 when it is hidden. Each layout pass
    // subtracts it from the scroll view's height.
    double bottomInset_ = 0;
};
