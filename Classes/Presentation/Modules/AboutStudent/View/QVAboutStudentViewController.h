/*
 * Declares the school step's screen, which takes display commands through its view input interface
 * and reports events to its output. It also acts as delegate of the field collection and receives
 * the wizard's request for the next step. The form is built in viewDidLoad, and the field
 * accessors and setters depend on that having happened. Focus on the country field brings up the
 * wheel, placed by the keyboard frame remembered here.
 */
#pragma once

#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollectionDelegate.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewInput.h"
#include "Classes/Presentation/Modules/SignUpBase/View/QVSignUpStepViewController.h"

#include <memory>
#include <string>

namespace platform {
class Control;
class ImageView;
class Label;
class ScrollView;
} // namespace platform

class QVAboutStudentDataDisplayManager;
class QVAboutStudentViewOutput;
class QVLoginNavigationController;
class QVPickerView;
class QVTextField;
class QVTextFieldCollection;

// The about-your-school form: heading, school, degree, field and graduation year fields, and a
// country field that shows a wheel over the keyboard. Main thread only.
class QVAboutStudentViewController final : public QVSignUpStepViewController,
                                           public QVTextFieldCollectionDelegate,
                                           public QVAboutStudentViewInput {
public:
    // Used when width divided by height is below 0.6; the line break splits the heading over two
    // lines. Otherwise kWideTitle keeps it on one.
    static constexpr const char* kTallTitle = "Where do you\nstudy?";
    static constexpr const char* kWideTitle = "Where do you study?";
    // Added to the keyboard's height to give the bottom inset: 216 + 52 = 268.
    static constexpr double kKeyboardToolbarHeight = 52;

    // Owns the presenter, which in turn holds its view weakly, so there is no cycle.
    std::shared_ptr<QVAboutStudentViewOutput> output;
    // May be unset, in which case displayCountries does nothing.
    std::shared_ptr<QVAboutStudentDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<platform::ImageView>& logoImageView() const { return logoImageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    // Null until viewDidLoad has built the form, like the field and picker accessors that follow.
    const std::shared_ptr<QVTextFieldCollection>& textFieldCollection() const {
        return textFieldCollection_;
    }
    const std::shared_ptr<QVTextField>& schoolNameTextField() const { return schoolNameTextField_; }
    const std::shared_ptr<QVTextField>& degreeTextField() const { return degreeTextField_; }
    const std::shared_ptr<QVTextField>& fieldOfStudyTextField() const {
        return fieldOfStudyTextField_;
    }
    const std::shared_ptr<QVTextField>& graduationYearTextField() const {
        return graduationYearTextField_;
    }
    const std::shared_ptr<QVTextField>& countryTextField() const { return countryTextField_; }
    const std::shared_ptr<QVPickerView>& pickerView() const { return pickerView_; }
    // Space kept free at the bottom for the keyboard and its toolbar; 0 while the keyboard is
    // hidden.
    double bottomScrollInset() const { return bottomScrollInset_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    std::string screenName() override { return "About your school"; }

    // Empties the four typed fields and turns the next button off. Needs the view to be loaded.
    void setupInitialState() override;
    void setSchoolName(const std::string& schoolName) override;
    void setDegree(const std::string& degree) override;
    void setFieldOfStudy(const std::string& fieldOfStudy) override;
    void setGraduationYear(const std::string& graduationYear) override;
    void setCountryName(const std::string& country) override;
    void setNextStepEnabled(bool enabled) override;
    void showNextStepLoading() override;
    void finishNextStepLoading() override;
    void showCountriesListLoading() override;
    void finishCountriesListLoading() override;
    void endFormEditing() override;
    // Counts from 0 in the list last given to displayCountries, so call that first.
    void setCurrentCountryIndex(size_t index) override;
    void displayCountries(const std::vector<std::shared_ptr<QVCountry>>& countries) override;
    void didTriggerRetryButton() override;

    void textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;
    void loginNavigationControllerDidRequestNextStep(
        QVLoginNavigationController& navigationController) override;

private:
    void buildViews();
    // title is a localization key and is looked up before it is shown. The new field reports its
    // edits through reportEdit.
    std::shared_ptr<QVTextField> addField(const char* title);
    void reportEdit(const std::shared_ptr<platform::Control>& sender);
    void skipButtonPressed() override;

    std::shared_ptr<QVTextFieldCollection> textFieldCollection_;
    std::shared_ptr<QVTextField> schoolNameTextField_;
    std::shared_ptr<QVTextField> degreeTextField_;
    std::shared_ptr<QVTextField> fieldOfStudyTextField_;
    std::shared_ptr<QVTextField> graduationYearTextField_;
    std::shared_ptr<QVTextField> countryTextField_;
    // Serves as the country field's input view, and is shown and hidden by separate calls as the
    // focus and the keyboard change.
    std::shared_ptr<QVPickerView> pickerView_;
    // The last frame the keyboard reported; the wheel is shown in it, in the keyboard's place.
    platform::Rect keyboardRect_;
    // Set when the keyboard shows and reset when it hides; each layout pass reads it in between.
    double bottomScrollInset_ = 0;
};
