/*
 * Builds and lays out the e-mail page in code and forwards what the user does to the output. The
 * views are made once on load, then placed upwards from the keyboard on each layout pass: button,
 * text field, and the logo with its title in the space above. The page takes no decision about the
 * address beyond its length and whether it is empty; the presenter answers by calling the setup
 * methods, which swap the Next button for a loader and back.
 */
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"

void QVLoginEmailViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // The controls must exist before the output hears of the load, since the setup methods it may
    // call use them without a null check.
    buildViews();
    if (output) output->didTriggerViewReadyEvent();
}

void QVLoginEmailViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    // The bar button, the text field and the Next button all take the controller as a shared
    // pointer of its own type, hence the downcast.
    auto self = std::static_pointer_cast<QVLoginEmailViewController>(sharedController());
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        platform::Image::imageNamed("iconTopCancel"), platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self, &QVLoginEmailViewController::closeButtonPressed)));

    logoContainerView_ = std::make_shared<platform::View>();
    root->addSubview(logoContainerView_);
    logoImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("imgLogoLanding"));
    logoImageView_->setContentMode(platform::ContentMode::ScaleAspectFit);
    logoContainerView_->addSubview(logoImageView_);
    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setText(QVLocalizedString("Enter email address to login or signup"));
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    titleLabel_->setNumberOfLines(2);
    logoContainerView_->addSubview(titleLabel_);

    emailTextField_ = QVTextField::create();
    emailTextField_->setTitle(QVLocalizedString("Email"));
    emailTextField_->titleLabel()->setTextColor(platform::Color::fromWhite(0, 0.5));
    emailTextField_->titleLabel()->setFont(platform::Font::systemFontOfSize(16));
    emailTextField_->setAutocapitalizationType(platform::TextAutocapitalizationType::None);
    emailTextField_->setAutocorrectionType(platform::TextAutocorrectionType::No);
    emailTextField_->setKeyboardType(platform::KeyboardType::EmailAddress);
    emailTextField_->setReturnKeyType(platform::ReturnKeyType::Next);
    // The return key submits as the Next button does, so it follows the same rule of needing some
    // text.
    emailTextField_->setEnablesReturnKeyAutomatically(true);
    emailTextField_->setDelegate(std::static_pointer_cast<QVTextFieldDelegate>(self));
    emailTextField_->addTarget(self, "onEmailChanged:", &QVLoginEmailViewController::onEmailChanged,
                               platform::ControlEvents::EditingChanged);
    root->addSubview(emailTextField_);

    nextButton_ = QVArrowButton::create();
    nextButton_->titleLabel()->setText(QVLocalizedString("NEXT"));
    // The field starts empty; onEmailChanged() enables the button once there is text.
    nextButton_->setEnabled(false);
    nextButton_->addTarget(self, "onNextButton:", &QVLoginEmailViewController::onNextButton,
                           platform::ControlEvents::TouchUpInside);
    root->addSubview(nextButton_);

    // The loader takes the button's tint and, in layoutControls(), its centre, because it stands
    // in for the button during loading.
    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, 24, 24});
    loaderView_->fillColor = nextButton_->tintColor();
    root->addSubview(loaderView_);
}

void QVLoginEmailViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // The toolbar belongs to the login container, so this step is skipped when the page sits in
    // another kind of navigation controller.
    if (auto container =
            std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController())) {
        container->setShouldShowNavigationToolbar(false);
    }
    // Focusing the field brings up the keyboard, whose height the layout depends on.
    emailTextField_->becomeFirstResponder();
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVLoginEmailViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    emailTextField_->resignFirstResponder();
}

void QVLoginEmailViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // The height has to be stored before the layout is forced, as layoutControls() reads it.
    // Nothing in this class resets it, so the controls keep their place when the keyboard goes.
    loginKeyboardHeight_ = frame.size.height;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVLoginEmailViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // The full-size layout is tried first on every pass, so the page can grow back from the
    // compact one when there is room again.
    layoutControls(false);
    auto container = logoContainerView_->frame();
    // The logo block has run into the text field. A block that ends exactly at the field's top
    // still counts as fitting, and the compact result is not tested again.
    if (container.origin.y + container.size.height > emailTextField_->frame().origin.y) {
        layoutControls(true);
    }
}

// Places the controls from the bottom up and the logo block from the top down, so the two can meet
// on a short screen; the caller checks for that.
void QVLoginEmailViewController::layoutControls(bool compact) {
    auto bounds = view()->bounds();
    double width = bounds.size.width;
    double height = bounds.size.height;

    nextButton_->sizeToFit();
    double nextWidth = nextButton_->frame().size.width;
    // Leaves 10 points between the 44-point button and the keyboard. In a view 568 high with a
    // keyboard of 216, the button's top is 568 - 216 - 10 - 44 = 298 and the text field's is 298 -
    // 10 - 44 = 244.
    double nextTop = height - loginKeyboardHeight_ - 10 - 44;
    nextButton_->setFrame({(width - nextWidth) / 2, nextTop, nextWidth, 44});
    loaderView_->setFrame({0, 0, 24, 24});
    loaderView_->setCenter(nextButton_->center());
    emailTextField_->setFrame({16, nextTop - 10 - 44, width - 32, 44});

    double containerWidth = width - 32;
    // The title's top is 60 + 80 + 12 = 152 at full size and 42 + 40 + 12 = 94 when compact, which
    // frees 58 points before the smaller font is counted.
    platform::Size logo = compact ? platform::Size{43, 40} : platform::Size{80, 80};
    double logoTop = compact ? 42 : 60;
    logoImageView_->setFrame({(containerWidth - logo.width) / 2, logoTop, logo.width, logo.height});
    // The font must be set before the title is measured, or the height would belong to the
    // previous size.
    titleLabel_->setFont(
        platform::Font::systemFontOfSize(compact ? 18 : 24, platform::FontWeight::Light));
    double titleHeight = titleLabel_->sizeThatFits({containerWidth, 0}).height;
    double titleTop = logoTop + logo.height + 12;
    titleLabel_->setFrame({0, titleTop, containerWidth, titleHeight});
    // The container starts at y = 0 and ends with the title, so its bottom edge is what
    // viewDidLayoutSubviews() compares with the field.
    logoContainerView_->setFrame({16, 0, containerWidth, titleTop + titleHeight});
}

void QVLoginEmailViewController::setupInitialState() {
    nextButton_->setAlpha(1);
    loaderView_->setAlpha(0);
    loaderView_->stopAnimating();
}

void QVLoginEmailViewController::setupLoadingState() {
    // Only the alpha changes, so the button comes back with the enabled state it had.
    nextButton_->setAlpha(0);
    loaderView_->setAlpha(1);
    loaderView_->startAnimating();
}

void QVLoginEmailViewController::setupFinalState() {
    // Once loading is over the page looks as it did before, ready for another try.
    setupInitialState();
}

void QVLoginEmailViewController::setupInitialTransitionState() {
    fadeLogoAndTitleTo(0);
}

void QVLoginEmailViewController::setupFinalTransitionState() {
    fadeLogoAndTitleTo(1);
}

// The title starts 0.125 s after the logo and so ends at 0.375 s. The closures hold the views
// themselves, not the controller.
void QVLoginEmailViewController::fadeLogoAndTitleTo(double alpha) {
    platform::View::animate(0.25, [logo = logoImageView_, alpha] { logo->setAlpha(alpha); });
    platform::View::animate(0.25, 0.125, platform::AnimationOptions::None,
                            [title = titleLabel_, alpha] { title->setAlpha(alpha); });
}

bool QVLoginEmailViewController::textFieldShouldReturn(
    const std::shared_ptr<platform::TextField>& textField) {
    // The return key takes the same path as the Next button, with the text passed on as typed.
    if (output) output->didPressNextButtonWithEmail(textField->text());
    return true;
}

void QVLoginEmailViewController::closeButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didPressCloseButton();
}

void QVLoginEmailViewController::onNextButton(const std::shared_ptr<platform::Control>&) {
    if (output) output->didPressNextButtonWithEmail(emailTextField_->text());
}

bool QVLoginEmailViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
    const std::string& string) {
    // The limit is counted in bytes, so a character that takes two bytes uses up two of them. A
    // refused edit leaves the text as it was.
    return QVTextLengthLimit::allowsEdit(textField->text(), range, string,
                                         QVTextLengthLimit::kEmailBytes,
                                         QVTextLengthLimit::Unit::Bytes);
}

void QVLoginEmailViewController::onEmailChanged(const std::shared_ptr<platform::Control>&) {
    // Only emptiness is tested here; whether the text is a proper address is settled after Next is
    // pressed.
    nextButton_->setEnabled(!emailTextField_->text().empty());
}
