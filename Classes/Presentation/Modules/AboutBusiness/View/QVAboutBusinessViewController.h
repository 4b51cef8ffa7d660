/*
 * Joins the two directions of the form step in one controller. Calls that change the screen arrive
 * through the QVAboutBusinessViewInput overrides, and the member's actions leave through output.
 * The text field callbacks and the picker methods share the list's open flag, while the keyboard
 * overrides and the layout share the keyboard fields. The views are null until viewDidLoad has
 * built them.
 */
#pragma once

#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollectionDelegate.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewInput.h"
#include "Classes/Presentation/Modules/SignUpBase/View/QVSignUpStepViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Control;
class ImageView;
class Label;
class ScrollView;
class URL;
class View;
} // namespace platform

class QVAboutBusinessDataDisplayManager;
class QVAboutBusinessTablePickerAnimator;
class QVAboutBusinessViewOutput;
class QVPickerView;
class QVRadioButton;
class QVTablePickerView;
class QVTablePickerViewItem;
class QVTextField;
class QVTextFieldCollection;

// The about-your-business form: heading, job title, company and country fields, and two options.
// Typing a job title or company lifts the field over a suggestion list; the country field shows a
// wheel over the keyboard. Main thread only.
class QVAboutBusinessViewController final : public QVSignUpStepViewController,
                                            public QVTextFieldCollectionDelegate,
                                            public QVAboutBusinessViewInput,
                                            public QVSignUpAnimatedTransitioning {
public:
    // The line break is part of the localization key, so the two wordings are looked up as
    // separate strings.
    static constexpr const char* kTallTitle = "What's about\nyour business?";
    static constexpr const char* kWideTitle = "What's about your business?";
    // Height in points added to the keyboard's own when the form is shortened, and kept free under
    // the list when no keyboard is up.
    static constexpr double kKeyboardToolbarHeight = 52;

    // Held strongly. It has to be set before the view loads, or the ready event reaches no one; a
    // null output is otherwise accepted and the events are dropped.
    std::shared_ptr<QVAboutBusinessViewOutput> output;
    // Fills the wheel for displayComponentItems; while it is null, that call does nothing.
    std::shared_ptr<QVAboutBusinessDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<platform::ImageView>& logoImageView() const override {
        return logoImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return titleLabel_; }
    const std::shared_ptr<platform::View>& tablePickerContainerView() const {
        return tablePickerContainerView_;
    }
    const std::shared_ptr<QVTablePickerView>& tablePickerView() const { return tablePickerView_; }
    // Not const, because the first call creates the animator. The views must have been built by
    // then.
    const std::shared_ptr<QVAboutBusinessTablePickerAnimator>& tablePickerAnimator();
    bool isTablePickerShowing() const { return isTablePickerShowing_; }
    const std::shared_ptr<QVTextFieldCollection>& textFieldCollection() const {
        return textFieldCollection_;
    }
    const std::shared_ptr<QVTextField>& jobTitleTextField() const { return jobTitleTextField_; }
    const std::shared_ptr<QVTextField>& companyTextField() const { return companyTextField_; }
    const std::shared_ptr<QVTextField>& countryTextField() const { return countryTextField_; }
    const std::shared_ptr<QVRadioButton>& inTransitionButton() const { return inTransitionButton_; }
    const std::shared_ptr<QVRadioButton>& retiredButton() const { return retiredButton_; }
    const std::shared_ptr<QVPickerView>& pickerView() const { return pickerView_; }
    bool isKeyboardVisible() const { return isKeyboardVisible_; }
    double bottomScrollInset() const { return bottomScrollInset_; }
    // True when width over height is below 0.6; it chooses between kTallTitle and kWideTitle at
    // each layout.
    bool isWidescreenAspect();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    std::string screenName() override { return "About your business"; }

    void setupInitialState() override;
    void setJobTitle(const std::string& jobTitle) override;
    void setCompanyName(const std::string& company) override;
    void setCountryName(const std::string& country) override;
    void setNextStepEnabled(bool enabled) override;
    void showNextStepLoading() override;
    void finishNextStepLoading() override;
    void showCountriesListLoading() override;
    void finishCountriesListLoading() override;
    void resignFirstResonder() override;
    // Selects a row in the wheel's component 0 without animation.
    void setCurrentCountryIndex(size_t index) override;
    void displayComponentItems(const ComponentItems& componentItems) override;
    void showFirmsPickerWith(
        const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms) override;
    void hideFirmsPicker() override;
    void showJobsPickerWith(const std::vector<std::string>& jobs) override;
    void hideJobsPicker() override;
    // Passes the retry on to output as didRequestRetry; nothing on the form changes here.
    void didTriggerRetryButton() override;

    void textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>& textField) override;
    void textFieldDidEndEditing(const std::shared_ptr<platform::TextField>& textField) override;
    // False for the country field whatever the edit; the job title and company are held to a
    // length limit counted in characters.
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;
    void loginNavigationControllerDidRequestNextStep(
        QVLoginNavigationController& navigationController) override;

    // Makes a row whose tap writes its title into the lifted field, closes the list and then runs
    // didSelectBlock, which may be empty. The row holds the controller weakly, so a tap after the
    // controller is gone does nothing.
    std::shared_ptr<QVTablePickerViewItem>
    tablePickerItemWithTitle(const std::string& title, const std::optional<platform::URL>& imageURL,
                             std::function<void(QVTablePickerViewItem&)> didSelectBlock);
    // textField counts only when the list is closed; an open list keeps its field and just gets
    // the new rows.
    void showTablePickerWithItems(std::vector<std::shared_ptr<QVTablePickerViewItem>> items,
                                  const std::shared_ptr<platform::TextField>& textField);
    void hideTablePicker();

private:
    void buildViews();
    std::shared_ptr<QVTextField> addField(const char* title);
    std::shared_ptr<QVRadioButton> addOption(
        const char* title,
        void (QVAboutBusinessViewController::*handler)(const std::shared_ptr<platform::Control>&));
    // Sends the sender's whole text, not the change, to the output method that matches the field.
    void reportEdit(const std::shared_ptr<platform::Control>& sender);
    void onInTransitionButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void onRetiredButtonPressed(const std::shared_ptr<platform::Control>& sender);
    // Only passes the request on to output; the form is left as it is.
    void skipButtonPressed() override;

    std::shared_ptr<platform::View> tablePickerContainerView_;
    std::shared_ptr<QVTablePickerView> tablePickerView_;
    // Null until tablePickerAnimator() is first called, so use the accessor and not this field.
    std::shared_ptr<QVAboutBusinessTablePickerAnimator> tablePickerAnimator_;
    // Changed only in showTablePickerWithItems and hideTablePicker, each time before the animator
    // is called, because the layout reads it to choose the scroll view's top.
    bool isTablePickerShowing_ = false;
    std::shared_ptr<QVTextFieldCollection> textFieldCollection_;
    std::shared_ptr<QVTextField> jobTitleTextField_;
    std::shared_ptr<QVTextField> companyTextField_;
    std::shared_ptr<QVTextField> countryTextField_;
    std::shared_ptr<QVRadioButton> inTransitionButton_;
    std::shared_ptr<QVRadioButton> retiredButton_;
    // Serves as the country field's input view and is also shown over keyboardRect_ when that
    // field gains focus.
    std::shared_ptr<QVPickerView> pickerView_;
    bool isKeyboardVisible_ = false;
    // The last frame reported by keyboardWillShowWithFrame; it is not cleared when the keyboard
    // hides.
    platform::Rect keyboardRect_;
    // Keyboard height plus kKeyboardToolbarHeight while the keyboard is up, otherwise 0.
    double bottomScrollInset_ = 0;
};
