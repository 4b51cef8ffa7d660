/*
 * Builds and lays out the school form and passes the member's input to the output. Typing goes
 * through reportEdit, while the country comes from a wheel whose rows the data display manager
 * fills. The enclosing wizard container owns the forward button, the toolbar and its loading
 * state, so those calls go to it and are skipped when there is none. The layout and the keyboard
 * callbacks share bottomScrollInset_, which keeps the scroll view above the keyboard. The view
 * must be loaded before the setters are used, because they write straight into the fields.
 */
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVCountryTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentDataDisplayManager.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewOutput.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

namespace {

// Gives the controller as a shared pointer of its own class, as the target and delegate calls
// need. The static cast is not checked at run time and holds because the callers pass *this.
std::shared_ptr<QVAboutStudentViewController>
aboutStudentSelf(platform::ViewController& controller) {
    return std::static_pointer_cast<QVAboutStudentViewController>(controller.sharedController());
}

} // namespace

void QVAboutStudentViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // Must come before the output is told the view is ready, since that event leads to
    // setupInitialState, which writes to the fields built here.
    buildViews();
    setAutomaticallyAdjustsScrollViewInsets(false);
    setupNavigationItems();
    if (auto container = wizard()) container->setCurrentControllerIndex(1);
    if (output) output->didTriggerViewReadyEvent();
}

void QVAboutStudentViewController::buildViews() {
    // Comes first because the scroll view used below belongs to the base step.
    buildStepViews(kTallTitle);
    auto self = aboutStudentSelf(*this);

    textFieldCollection_ = QVTextFieldCollection::create();
    textFieldCollection_->delegate = std::static_pointer_cast<QVTextFieldCollectionDelegate>(self);
    scrollView_->addSubview(textFieldCollection_);
    schoolNameTextField_ = addField("School name");
    degreeTextField_ = addField("Degree");
    fieldOfStudyTextField_ = addField("Field");
    graduationYearTextField_ = addField("Graduation year");
    graduationYearTextField_->setKeyboardType(platform::KeyboardType::NumberPad);
    // Added without addField, so typing in it is not reported through reportEdit; its value
    // reaches the output from the wheel.
    countryTextField_ = QVCountryTextField::addToCollection(*textFieldCollection_);

    pickerView_ = std::make_shared<QVPickerView>();
    // The country comes from the wheel, which takes the keyboard's place.
    countryTextField_->setInputView(pickerView_);
}

std::shared_ptr<QVTextField> QVAboutStudentViewController::addField(const char* title) {
    auto field = textFieldCollection_->addNewTextField();
    field->setTitle(QVLocalizedString(title));
    field->setAutocorrectionType(platform::TextAutocorrectionType::No);
    field->addTarget(aboutStudentSelf(*this),
                     "reportEdit:", &QVAboutStudentViewController::reportEdit,
                     platform::ControlEvents::EditingChanged);
    return field;
}

void QVAboutStudentViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (auto container = wizard()) {
        container->setShouldShowNavigationToolbar(true);
        container->setShouldShowNavigationButtons(true);
    }
    // Told after the toolbar is set up; it starts a validation whose answer sets the forward
    // button.
    if (output) output->didTriggerViewAppearEvent();
}

void QVAboutStudentViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    if (auto container = wizard()) container->setNavigationBarAlpha(0);
    // The wheel is shown by its own call, showInRect, so it is also hidden explicitly when leaving
    // the page.
    pickerView_->hide();
}

void QVAboutStudentViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    // Takes the keyboard's share off here too, so a layout pass while the keyboard is up doesn't
    // stretch the scroll view beneath it.
    scrollView_->setFrame({0, 0, width, height - bottomScrollInset_});

    // The height test avoids dividing by zero before the view has a size. 375 by 667 gives 0.56,
    // so the two-line title is used; 768 by 1024 gives 0.75, so the one-line title is.
    const bool tall = height > 0 && width / height < 0.6;
    titleLabel_->setText(QVLocalizedString(tall ? kTallTitle : kWideTitle));
    layoutTitle(width, tall);
    // Leaves 16 points on each side: a width of 375 gives 343.
    const double inner = width - 32;

    if (const auto& right = countryTextField_->rightView()) right->setBounds({0, 0, 42, 42});
    const auto fields = textFieldCollection_->sizeThatFits({inner, 0});
    // The size is set first so the fields lay themselves out at their final width. Placing the
    // block comes after layoutTitle because it starts 16 points below the title's frame.
    textFieldCollection_->setBounds({0, 0, fields.width, fields.height});
    textFieldCollection_->layoutIfNeeded();
    textFieldCollection_->setFrame(
        {16, titleLabel_->frame().maxY() + 16, fields.width, fields.height});
    // Ends 8 points below the last field; keyboardWillShowWithFrame compares this height with the
    // visible one.
    scrollView_->setContentSize({width, textFieldCollection_->frame().maxY() + 8});
}

void QVAboutStudentViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    keyboardRect_ = frame;
    // A keyboard 216 points high gives 268 with the toolbar, which leaves 399 points of a
    // 667-point view for the form.
    bottomScrollInset_ = kKeyboardToolbarHeight + frame.size.height;
    const auto bounds = view()->bounds();
    scrollView_->setFrame({0, 0, bounds.size.width, bounds.size.height - bottomScrollInset_});
    if (auto container = wizard()) {
        // The shadow shows only when the form is taller than the space left, that is, when there
        // is something to scroll.
        container->setShouldShowNavigationToolbarShadow(scrollView_->contentSize().height >
                                                        scrollView_->frame().size.height);
    }
}

void QVAboutStudentViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    pickerView_->hide();
    // Cleared so that later layout passes give the scroll view the full height again.
    bottomScrollInset_ = 0;
    scrollView_->setFrame(view()->bounds());
}

void QVAboutStudentViewController::setupInitialState() {
    setSchoolName("");
    setDegree("");
    setFieldOfStudy("");
    setGraduationYear("");
    // Next stays off until a validation answer turns it on.
    setNextStepEnabled(false);
}

void QVAboutStudentViewController::setSchoolName(const std::string& schoolName) {
    schoolNameTextField_->setText(schoolName);
}

void QVAboutStudentViewController::setDegree(const std::string& degree) {
    degreeTextField_->setText(degree);
}

void QVAboutStudentViewController::setFieldOfStudy(const std::string& fieldOfStudy) {
    fieldOfStudyTextField_->setText(fieldOfStudy);
}

void QVAboutStudentViewController::setGraduationYear(const std::string& graduationYear) {
    graduationYearTextField_->setText(graduationYear);
}

void QVAboutStudentViewController::setCountryName(const std::string& country) {
    countryTextField_->setText(country);
}

// The forward button belongs to the wizard container; without one this does nothing.
void QVAboutStudentViewController::setNextStepEnabled(bool enabled) {
    if (auto container = wizard()) container->setForwardButtonEnabled(enabled);
}

void QVAboutStudentViewController::showNextStepLoading() {
    if (auto container = wizard()) container->showToolbarLoading();
}

void QVAboutStudentViewController::finishNextStepLoading() {
    if (auto container = wizard()) container->hideToolbarLoading();
}

void QVAboutStudentViewController::showCountriesListLoading() {
    pickerView_->showLoading();
}

void QVAboutStudentViewController::finishCountriesListLoading() {
    pickerView_->hideLoading();
}

void QVAboutStudentViewController::endFormEditing() {
    textFieldCollection_->resignFirstResponder();
}

void QVAboutStudentViewController::setCurrentCountryIndex(size_t index) {
    // Component 0 is the only wheel. The row must already be loaded, so displayCountries comes
    // first.
    pickerView_->selectRowInComponentAnimated(static_cast<int64_t>(index), 0, false);
}

void QVAboutStudentViewController::displayCountries(
    const std::vector<std::shared_ptr<QVCountry>>& countries) {
    if (dataDisplayManager) dataDisplayManager->displayObjectsInPickerView(countries, pickerView_);
}

void QVAboutStudentViewController::didTriggerRetryButton() {
    if (output) output->didRequestRetry();
}

void QVAboutStudentViewController::textFieldDidBeginEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    auto block = textFieldCollection_->frame();
    // Scrolls to the whole block of fields, not just the one being edited, with 4 points to spare
    // above and below: the top moves up by 4 and the height grows by 8.
    scrollView_->scrollRectToVisibleAnimated(
        {block.origin.x, block.origin.y - 4, block.size.width, block.size.height + 8}, true);
    // The other fields are typed into, so the wheel must not stay over the keyboard.
    if (textField != countryTextField_) {
        pickerView_->hide();
        return;
    }
    // Asked on each entry into the country field; the presenter answers from memory once it has a
    // list.
    if (output) output->didRequestCountriesList();
    std::weak_ptr<platform::ViewController> weak = sharedController();
    // Put off to a later turn of the main queue, so the keyboard callback can store the new frame
    // in keyboardRect_ first. By then the controller may be gone or the focus elsewhere, so both
    // are checked before the wheel is shown.
    platform::DispatchQueue::main()->async([weak] {
        auto self = std::static_pointer_cast<QVAboutStudentViewController>(weak.lock());
        if (self && self->countryTextField_->isFirstResponder())
            self->pickerView_->showInRect(self->keyboardRect_);
    });
}

// Returning false drops the edit before it reaches the field, so reportEdit doesn't see it. The
// typed fields, graduation year included, share the name length limit, counted in characters.
bool QVAboutStudentViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
    const std::string& string) {
    // The country comes from the wheel only; keys that reach its field change nothing.
    // A year past nine characters is the validator's to refuse, as it always was.
    return textField != countryTextField_ &&
           QVTextLengthLimit::allowsEdit(textField->text(), range, string,
                                         QVTextLengthLimit::kNameCharacters,
                                         QVTextLengthLimit::Unit::Characters);
}

// The wizard's request to go on is passed to the output, which sends the record.
void QVAboutStudentViewController::loginNavigationControllerDidRequestNextStep(
    QVLoginNavigationController&) {
    if (output) output->didRequestNextStep();
}

// One handler serves the four typed fields and tells them apart by pointer. It passes the field's
// full text rather than the change, so the presenter's record matches what is shown.
void QVAboutStudentViewController::reportEdit(const std::shared_ptr<platform::Control>& sender) {
    if (!output) return;
    if (sender == schoolNameTextField_) output->didSetSchoolName(schoolNameTextField_->text());
    if (sender == degreeTextField_) output->didSetDegree(degreeTextField_->text());
    if (sender == fieldOfStudyTextField_)
        output->didSetFieldOfStudy(fieldOfStudyTextField_->text());
    if (sender == graduationYearTextField_)
        output->didSetGraduationYear(graduationYearTextField_->text());
}

void QVAboutStudentViewController::skipButtonPressed() {
    if (output) output->didRequestSkip();
}
