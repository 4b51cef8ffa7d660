/*
 * Builds the confirm screen in code, keeps its controls above the keyboard and forwards taps to
 * the output. Loading the view notifies the output, which is expected to call setupInitialState
 * and then setPhoneNumber. The subviews exist only from then on, so the layout and disappearance
 * hooks, which may run earlier, test the code field first. Typing switches Done on and off, and
 * loading puts the spinner in place of both buttons.
 */
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Navigation/StoryboardSegue.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"

void QVConfirmPhoneNumberViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    if (output) output->didTriggerViewReadyEvent();
}

void QVConfirmPhoneNumberViewController::setupInitialState() {
    // The handlers passed to addTarget are members of this class, so the shared controller pointer
    // is cast down to it first.
    auto self = std::static_pointer_cast<QVConfirmPhoneNumberViewController>(sharedController());
    navigationItem()->setTitle(QVLocalizedString("Attach phone number"));
    view()->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());

    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    // Zero means no line limit, so a long translated title wraps; viewDidLayoutSubviews measures
    // the height it needs.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(24, platform::FontWeight::Light));
    titleLabel_->setTextColor(platform::Color::fromWhite(0, 0.7));
    view()->addSubview(titleLabel_);

    doneButton_ = std::make_shared<platform::Button>(platform::Button::Type::System);
    doneButton_->setTitle(platform::uppercaseString(QVLocalizedString("Done")),
                          platform::ControlState::Normal);
    doneButton_->addTarget(
        self, "doneButtonPressed:", &QVConfirmPhoneNumberViewController::doneButtonPressed,
        platform::ControlEvents::TouchUpInside);
    // The code field starts empty; codeTextFieldValueChanged enables the button once there is
    // text.
    doneButton_->setEnabled(false);
    view()->addSubview(doneButton_);

    resendButton_ = std::make_shared<platform::Button>(platform::Button::Type::Custom);
    resendButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(12));
    resendButton_->setTitleColor(platform::Color::blackColor(), platform::ControlState::Normal);
    resendButton_->setTitle(QVLocalizedString("Resend confirmation code"),
                            platform::ControlState::Normal);
    resendButton_->addTarget(
        self, "resendButtonPressed:", &QVConfirmPhoneNumberViewController::resendButtonPressed,
        platform::ControlEvents::TouchUpInside);
    view()->addSubview(resendButton_);

    loaderView_ = std::make_shared<KVBLoaderView>();
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    loaderView_->setHidden(true);
    view()->addSubview(loaderView_);

    // Built last, because a non-null codeTextField_ tells the layout that all the other subviews
    // exist, and taking focus here may already bring up the keyboard.
    buildCodeField();
}

void QVConfirmPhoneNumberViewController::buildCodeField() {
    codeTextField_ = QVTextField::create();
    codeTextField_->setTitle(QVLocalizedString("Confirmation code"));
    codeTextField_->setAutocorrectionType(platform::TextAutocorrectionType::No);
    codeTextField_->setKeyboardType(platform::KeyboardType::NumberPad);
    codeTextField_->disableActions = true;
    view()->addSubview(codeTextField_);
    // Puts the cursor in the field straight away, so the member can type without tapping it.
    codeTextField_->becomeFirstResponder();
    codeTextField_->addTarget(
        std::static_pointer_cast<QVConfirmPhoneNumberViewController>(sharedController()),
        "codeTextFieldValueChanged:",
        &QVConfirmPhoneNumberViewController::codeTextFieldValueChanged,
        platform::ControlEvents::EditingChanged);
}

void QVConfirmPhoneNumberViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    // Without the check, leaving before setupInitialState has run would dereference a null field
    // in hideKeyboard.
    if (codeTextField_) hideKeyboard();
}

// Places the controls from the bottom up: resend above the keyboard, Done on top of resend, the
// code field above Done. Each step reads the top edge of the one before, so the order matters. The
// title is placed on its own from the top.
void QVConfirmPhoneNumberViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    if (!codeTextField_) return;
    const platform::Rect screen = platform::Screen::mainScreen()->bounds();
    // Width over height singles out squat screens: 320 by 480 gives about 0.67 and is compact, 375
    // by 667 gives about 0.56 and is not. Any screen wider than it is tall also counts as compact.
    const bool compact = screen.size.width / screen.size.height > kCompactScreenRatio;
    const double spacing = compact ? 5 : 10;
    const double extraTopGap = compact ? 0 : 20;
    const platform::Size root = view()->bounds().size;

    Frame::setLeft(*codeTextField_, kMargin);
    // A margin on both sides: a root 375 wide leaves 375 - 2 * 16 = 343.
    Frame::setWidth(*codeTextField_, root.width - 2 * kMargin);
    Frame::setHeight(*codeTextField_, 44);

    // Sized first, since both the centring and the bottom edge depend on the button's final size.
    resendButton_->sizeToFit();
    Frame::centerHorizontaly(*resendButton_);
    // With a root height of 667, a keyboard of 216 and spacing 10, the bottom edge lands at 441. A
    // resend button 30 high then has its top at 411, Done at 44 high starts at 367, and the field
    // ends at 357.
    Frame::setBottomForFixedHeight(*resendButton_,
                                   root.height - keyboardRect_.size.height - spacing);
    doneButton_->sizeToFit();
    Frame::setHeight(*doneButton_, 44);
    Frame::centerHorizontaly(*doneButton_);
    Frame::setBottomForFixedHeight(*doneButton_, Frame::top(*resendButton_));
    Frame::setBottomForFixedHeight(*codeTextField_, Frame::top(*doneButton_) - spacing);

    // The font must be set before sizeThatFits below, because the measured height depends on it.
    titleLabel_->setFont(
        platform::Font::systemFontOfSize(compact ? 18 : 24, platform::FontWeight::Light));
    const double titleWidth = root.width - 2 * kMargin;
    // Only the measured height is used; the label keeps the full width between the margins.
    Frame::setSize(*titleLabel_, {titleWidth, titleLabel_->sizeThatFits({titleWidth, 0}).height});
    auto navigation = navigationController();
    // Without a navigation controller there is no bar to clear. With a status bar of 20, a bar of
    // 44 and the roomy gap of 20, the title starts at 84.
    const double barHeight = navigation ? Frame::height(*navigation->navigationBar()) : 0;
    Frame::setTop(*titleLabel_,
                  platform::ApplicationInfo::shared()->statusBarHeight() + barHeight + extraTopGap);
    Frame::centerHorizontaly(*titleLabel_);

    loaderView_->setBounds({0, 0, 24, 24});
    // The loader stands where Done is while that button is hidden, so this needs Done's final
    // frame from above.
    loaderView_->setCenter(doneButton_->center());
}

// Only records the frame; viewDidLayoutSubviews uses its height to keep the controls above the
// keyboard.
void QVConfirmPhoneNumberViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    keyboardRect_ = frame;
}

void QVConfirmPhoneNumberViewController::prepareForSegue(const platform::StoryboardSegue& segue,
                                                         const std::any&) {
    // Goes on only for an unwind that found no destination; when there is one, nothing more is
    // needed here.
    if (segue.kind() != platform::StoryboardSegueKind::Unwind || segue.destinationViewController())
        return;
    // Opened from a link, the phone screens have no account screen below them: the navigation
    // they were presented in goes, with both.
    auto navigation = navigationController();
    if (navigation && navigation->presentingViewController())
        navigation->presentingViewController()->dismissViewControllerAnimated(true);
}

// Hiding both buttons prevents a second confirm or resend from being tapped while one is pending.
// Whether Done is enabled is not touched, so it returns from hideLoading as it was.
void QVConfirmPhoneNumberViewController::showLoading() {
    loaderView_->startAnimating();
    loaderView_->setHidden(false);
    doneButton_->setHidden(true);
    resendButton_->setHidden(true);
}

void QVConfirmPhoneNumberViewController::hideLoading() {
    loaderView_->stopAnimating();
    loaderView_->setHidden(true);
    doneButton_->setHidden(false);
    resendButton_->setHidden(false);
}

void QVConfirmPhoneNumberViewController::hideKeyboard() {
    codeTextField_->resignFirstResponder();
}

// Needs the title label from setupInitialState. The number replaces the %@ in the format, which
// can change how many lines the title takes.
void QVConfirmPhoneNumberViewController::setPhoneNumber(const std::string& phoneNumber) {
    titleLabel_->setText(platform::stringWithFormat(kTitleFormat, phoneNumber));
}

void QVConfirmPhoneNumberViewController::doneButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    // The text goes out as typed, with no trimming or length check.
    if (output) output->didTriggerDoneEventWithCode(codeTextField_->text());
}

void QVConfirmPhoneNumberViewController::resendButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (output) output->didTriggerResend();
}

void QVConfirmPhoneNumberViewController::codeTextFieldValueChanged(
    const std::shared_ptr<platform::Control>&) {
    // One character is enough to enable Done, and deleting back to an empty field disables it
    // again.
    doneButton_->setEnabled(!codeTextField_->text().empty());
}
