/*
 * Builds and lays out the form in code, passes edits and submissions to the output, and shows what
 * the presenter sends back. The views are created before the output hears that the page is ready,
 * because the answer at once asks for keyboard focus. Name edits are reported by the
 * editing-changed target, while password edits are applied and reported by the delegate method.
 * Return on the password field only notes the wish to submit, which is carried out once the
 * keyboard has gone. Layout and the keyboard callbacks share one stored height that sizes the
 * scroll view.
 */
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPageHeader.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVSecureTextEditing.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

void QVSignUpViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    buildViews();
    if (output) output->didTriggerViewReadyEvent();
}

void QVSignUpViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    // Delegates and targets are given shared pointers to this controller, so it must already be
    // owned by one when its views are built.
    auto self = std::static_pointer_cast<QVSignUpViewController>(sharedController());

    logoImageView_ = QVSignUpPageHeader::makeLogoImageView();
    navigationItem()->setTitleView(logoImageView_);

    scrollView_ = std::make_shared<platform::ScrollView>();
    // Content scrolled past the frame stays visible instead of being cut at the edge.
    scrollView_->setClipsToBounds(false);
    scrollView_->setDelegate(std::static_pointer_cast<platform::ScrollViewDelegate>(self));
    root->addSubview(scrollView_);

    labelsContainerView_ = std::make_shared<platform::View>();
    scrollView_->addSubview(labelsContainerView_);
    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setText(QVLocalizedString("New on Quovana?"));
    titleLabel_->setFont(platform::Font::systemFontOfSize(24, platform::FontWeight::Light));
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    labelsContainerView_->addSubview(titleLabel_);
    subTitleLabel_ = std::make_shared<platform::Label>();
    subTitleLabel_->setText(QVLocalizedString("Tell us about yourself to sign up"));
    subTitleLabel_->setFont(platform::Font::systemFontOfSize(16));
    subTitleLabel_->setTextColor(platform::Color::fromWhite(0, 0.5));
    subTitleLabel_->setTextAlignment(platform::TextAlignment::Center);
    labelsContainerView_->addSubview(subTitleLabel_);

    textFieldsCollection_ = QVTextFieldCollection::create();
    textFieldsCollection_->delegate = std::static_pointer_cast<QVTextFieldCollectionDelegate>(self);
    scrollView_->addSubview(textFieldsCollection_);
    // onSignupButton reads the values by position, so the fields have to be added in this order.
    firstNameTextField_ = addField("First name");
    firstNameTextField_->setReturnKeyType(platform::ReturnKeyType::Next);
    lastNameTextField_ = addField("Last name");
    passwordTextField_ = addField("Password");
    passwordTextField_->setSecureTextEntry(true);

    signupButton_ = QVArrowButton::create();
    signupButton_->titleLabel()->setText(platform::uppercaseString(QVLocalizedString("Sign up")));
    // Matches the presenter's state, whose three flags begin false; the button opens once all of
    // them are true.
    signupButton_->setEnabled(false);
    signupButton_->addTarget(self, "onSignupButton:", &QVSignUpViewController::onSignupButton,
                             platform::ControlEvents::TouchUpInside);
    scrollView_->addSubview(signupButton_);

    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, 24, 24});
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    // Hidden by alpha and kept in place over the button, so loading only has to swap the two
    // alphas.
    loaderView_->setAlpha(0);
    scrollView_->addSubview(loaderView_);
}

std::shared_ptr<QVTextField> QVSignUpViewController::addField(const char* title) {
    auto field = textFieldsCollection_->addNewTextField();
    field->setTitle(QVLocalizedString(title));
    field->setAutocorrectionType(platform::TextAutocorrectionType::No);
    // Return stays disabled while the field is empty, so an empty password cannot be submitted
    // with it.
    field->setEnablesReturnKeyAutomatically(true);
    field->addTarget(std::static_pointer_cast<QVSignUpViewController>(sharedController()),
                     "reportEdit:", &QVSignUpViewController::reportEdit,
                     platform::ControlEvents::EditingChanged);
    return field;
}

void QVSignUpViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // Under a different kind of navigation controller the cast gives null and the toolbar is left
    // alone.
    if (auto container =
            std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController())) {
        container->setShouldShowNavigationToolbar(false);
    }
}

// Stacks the page from top to bottom, each block placed from the measured height of the one above.
// With a width of 320, a title 29 high and a subtitle 20 high, the labels are 256 wide, the
// subtitle starts at 107 and the label block ends at 127. Fields 144 high then run from 151 to
// 295, and the button from 305 to 349, which is also the content height.
void QVSignUpViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    auto bounds = view()->bounds();
    double width = bounds.size.width;
    double labelsWidth = width - 64;
    double titleHeight = titleLabel_->sizeThatFits({labelsWidth, 0}).height;
    titleLabel_->setFrame({0, 74, labelsWidth, titleHeight});
    double subtitleHeight = subTitleLabel_->sizeThatFits({labelsWidth, 0}).height;
    subTitleLabel_->setFrame({0, 74 + titleHeight + 4, labelsWidth, subtitleHeight});
    double labelsHeight = 74 + titleHeight + 4 + subtitleHeight;
    labelsContainerView_->setFrame({32, 0, labelsWidth, labelsHeight});

    auto fields = textFieldsCollection_->sizeThatFits({width - 32, 144});
    // Centred by the width the collection asks for: at 320 it is offered 288, and taking all of it
    // leaves 16 on each side.
    textFieldsCollection_->setFrame(
        {(width - fields.width) / 2, labelsHeight + 24, fields.width, fields.height});
    double fieldsBottom = labelsHeight + 24 + fields.height;

    signupButton_->sizeToFit();
    double buttonWidth = signupButton_->frame().size.width;
    signupButton_->setFrame({(width - buttonWidth) / 2, fieldsBottom + 10, buttonWidth, 44});
    // Size first, then centre: setting the frame afterwards would move the loader back to the
    // origin.
    loaderView_->setFrame({0, 0, 24, 24});
    loaderView_->setCenter(signupButton_->center());

    // Takes off the stored keyboard height, so a layout pass with the keyboard up does not undo
    // the shrinking. A view 568 high with a height of 216 leaves 352.
    scrollView_->setFrame({0, 0, width, bounds.size.height - signupKeyboardHeight_});
    scrollView_->setContentSize({width, fieldsBottom + 10 + 44});
}

void QVSignUpViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // Kept for later layout passes; the frame is also set below so that the change does not wait
    // for one.
    signupKeyboardHeight_ = frame.size.height;
    auto bounds = view()->bounds();
    scrollView_->setFrame({0, 0, bounds.size.width, bounds.size.height - signupKeyboardHeight_});
}

void QVSignUpViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    // Cleared so that the next layout pass agrees with the full-size frame set here.
    signupKeyboardHeight_ = 0;
    scrollView_->setFrame(view()->bounds());
}

void QVSignUpViewController::keyboardDidHide() {
    if (!shouldTriggerSignUp_) return;
    // Cleared before submitting, so a later hiding of the keyboard does not send the form again.
    shouldTriggerSignUp_ = false;
    onSignupButton(signupButton_);
}

// Reached from viewDidLoad by way of the presenter, so it brings up the keyboard as the page
// opens.
void QVSignUpViewController::setupInitialState() {
    textFieldsCollection_->becomeFirstResponder();
}

void QVSignUpViewController::startLoading() {
    loaderView_->setAlpha(1);
    loaderView_->startAnimating();
    signupButton_->setAlpha(0);
}

// Only the alphas change, so the button returns with whatever enabled setting it had before
// loading.
void QVSignUpViewController::endLoading() {
    loaderView_->stopAnimating();
    loaderView_->setAlpha(0);
    signupButton_->setAlpha(1);
}

void QVSignUpViewController::enableSignupButton() {
    signupButton_->setEnabled(true);
}

void QVSignUpViewController::disableSignupButton() {
    signupButton_->setEnabled(false);
}

// Scrolls just far enough to show the button with 4 points to spare. A button from 305 to 349
// gives a bottom of 353: with 252 visible the offset is 101, and with 400 visible it is 0.
void QVSignUpViewController::textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>&) {
    auto button = signupButton_->frame();
    double visibleHeight = scrollView_->bounds().size.height;
    double bottom = button.origin.y + button.size.height + 4;
    double offset = std::max(0.0, bottom - visibleHeight);
    scrollView_->setContentOffsetAnimated({0, offset}, true);
}

bool QVSignUpViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
    const std::string& string) {
    // Names are counted in characters, not bytes, so an accented letter does not use up more of
    // the limit than a plain one.
    if (textField != passwordTextField_)
        return QVTextLengthLimit::allowsEdit(textField->text(), range, string,
                                             QVTextLengthLimit::kNameCharacters,
                                             QVTextLengthLimit::Unit::Characters);
    // The password edit is applied here, and returning false keeps the field from applying it a
    // second time. The resulting text is therefore reported from here.
    auto text = QVSecureTextEditing::applyEdit(*textField, range, string,
                                               QVTextLengthLimit::kPasswordBytes);
    if (output) output->validatePassword(text);
    return false;
}

bool QVSignUpViewController::textFieldShouldReturn(
    const std::shared_ptr<platform::TextField>& textField) {
    // Only notes the wish; keyboardDidHide does the submitting. Return on a name field leaves the
    // flag as it is.
    if (textField == passwordTextField_) shouldTriggerSignUp_ = true;
    return true;
}

void QVSignUpViewController::scrollViewDidScroll(platform::ScrollView& scrolled) {
    auto container = std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController());
    if (!container) return;
    // At rest the offset equals minus the top inset. With an inset of 64, -64 counts as the top
    // and hides the bar, while -63 shows it.
    bool belowTop = scrolled.contentOffset().y > -scrolled.contentInset().top;
    // The closure holds its own shared pointer, so the container lives as long as the closure
    // does.
    platform::View::animate(0.25, [container, belowTop] {
        // Checking the current alpha first means repeated scroll callbacks write nothing once the
        // bar is as it should be.
        if (belowTop && container->navigationBarAlpha() == 0) {
            container->setNavigationBarAlpha(1);
        } else if (!belowTop && container->navigationBarAlpha() != 0) {
            container->setNavigationBarAlpha(0);
        }
    });
}

void QVSignUpViewController::reportEdit(const std::shared_ptr<platform::Control>& sender) {
    if (!output) return;
    // Fields are told apart by identity; a sender of another type becomes null and matches none of
    // the built fields.
    auto field = std::dynamic_pointer_cast<QVTextField>(sender);
    if (field == firstNameTextField_) output->validateFirstName(field->text());
    if (field == lastNameTextField_) output->validateLastName(field->text());
    if (field == passwordTextField_) output->validatePassword(field->text());
}

// The sender is unused, which lets keyboardDidHide call this directly as if the button had been
// pressed.
void QVSignUpViewController::onSignupButton(const std::shared_ptr<platform::Control>&) {
    if (!output) return;
    auto values = textFieldsCollection_->allValues();
    // Guarantees three entries, so the indexing below holds even if the collection returns fewer;
    // missing ones are empty.
    values.resize(3);
    output->didPressedSignupButtonWithFirstNameLastNamePassword(values[0], values[1], values[2]);
}
