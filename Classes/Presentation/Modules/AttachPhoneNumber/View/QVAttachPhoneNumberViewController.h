/*
 * Sets out the view side of the screen in one class, which is the view input the presenter drives
 * as well as the delegate of the text fields and of the bar above the wheel. It holds its output,
 * display manager and subviews strongly, while the presenter holds it weakly. The subviews are
 * made in setupInitialState(), so their accessors give null before that.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVTransparentBarKeeper.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollectionDelegate.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryViewDelegate.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewInput.h"

#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class Button;
class Control;
class Label;
} // namespace platform

class KVBLoaderView;
class QVAttachPhoneNumberDataDisplayManager;
class QVAttachPhoneNumberViewOutput;
class QVPickerView;
class QVTextField;
class QVTextFieldCollection;

// The recovery phone number: a country picked on a wheel over the keyboard, the number typed
// and shown grouped for that country with its calling code in the field's title, and the button
// that asks for a confirmation code, enabled only for a valid number. Main thread only.
class QVAttachPhoneNumberViewController final : public QVBaseViewController,
                                                public QVTextFieldCollectionDelegate,
                                                public QVPickerAccessoryViewDelegate,
                                                public QVAttachPhoneNumberViewInput {
public:
    // Taken off on both sides: a root width of 375 leaves 343 for the fields and the title.
    static constexpr double kMargin = 16;
    // Screen width divided by height; above this value the gaps and the title font are smaller.
    static constexpr double kCompactScreenRatio = 0.6;
    // Added above the keyboard's top, so that the wheel's rectangle has room for the bar as well
    // as the keyboard's area.
    static constexpr double kPickerBarHeight = 48;

    std::shared_ptr<QVAttachPhoneNumberViewOutput> output;
    // Its own output has to be set too: picked rows report through that one, not through the field
    // above.
    std::shared_ptr<QVAttachPhoneNumberDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<QVTextFieldCollection>& textFieldCollection() const {
        return textFieldCollection_;
    }
    const std::shared_ptr<QVTextField>& countryTextField() const { return countryTextField_; }
    const std::shared_ptr<QVTextField>& phoneNumberTextField() const {
        return phoneNumberTextField_;
    }
    const std::shared_ptr<QVPickerView>& pickerView() const { return pickerView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Button>& sendCodeButton() const { return sendCodeButton_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    // The last keyboard's end frame.
    const platform::Rect& keyboardRect() const { return keyboardRect_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    std::string screenName() override { return "Attach phone number"; }

    // Must run before the other view input methods, which use the subviews it makes without
    // checking for them.
    void setupInitialState() override;
    void displayComponentItems(const ComponentItems& componentItems) override;
    void setCurrentCountryIndex(std::optional<size_t> index) override;
    void
    updatePhoneNumberTextFieldTitleWithCountryCode(const std::optional<std::string>& code) override;
    void updateCountryName(const std::optional<std::string>& name) override;
    // Shared by typing and by a change of country, so that the text and the button state follow
    // both.
    void reformatEnteredPhoneNumber() override;
    void showLoading() override;
    void hideLoading() override;

    void textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;
    void pickerAccessoryViewDidRequestAction(QVPickerAccessoryView& accessoryView) override;

    void closeButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void sendCodeButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void phoneNumberTextFieldValueChanged(const std::shared_ptr<platform::Control>& sender);

private:
    // Both build methods need their field to exist already, so setupInitialState() calls them
    // after adding the two fields.
    void buildCountryField();
    void buildPhoneField();
    void showPickerOverKeyboard();

    std::shared_ptr<QVTextFieldCollection> textFieldCollection_;
    std::shared_ptr<QVTextField> countryTextField_;
    std::shared_ptr<QVTextField> phoneNumberTextField_;
    std::shared_ptr<QVPickerView> pickerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Button> sendCodeButton_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    // Given the navigation bar's controller in setupInitialState(), if there is one, and told of
    // each appearance and disappearance of the screen.
    QVTransparentBarKeeper transparentBar_;
    // Not cleared when the keyboard hides, so a later layout still leaves room for it.
    platform::Rect keyboardRect_;
};
