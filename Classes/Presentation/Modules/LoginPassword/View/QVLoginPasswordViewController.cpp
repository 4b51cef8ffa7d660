/*
 * Builds the password page in code, lays it out by hand and passes the member's actions on to
 * output. Taps, edits and the return key each become one output call, while the display methods
 * change the views in answer. Resting frames come from layoutControls, which works upwards from
 * the keyboard's last known height, so changes of text or keyboard request a layout pass instead
 * of moving views themselves. The two transition methods shift and fade the same views and then
 * let that layout settle them.
 */
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewController.h"

#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVSecureTextEditing.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

namespace {

// Black at half opacity, shared by the secondary texts: the field's title, the subtitle and the
// forgot button.
platform::Color loginPasswordHalfBlack() {
    return platform::Color::fromWhite(0, 0.5);
}

} // namespace

void QVLoginPasswordViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // Views come before the ready event, because setupInitialState, showEmailData and the other
    // display methods dereference them without a null check.
    buildViews();
    if (output) output->didTriggerViewReadyEvent();
}

void QVLoginPasswordViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    // The typed pointer to this page serves as the field's delegate and as the target of both
    // buttons.
    auto self = std::static_pointer_cast<QVLoginPasswordViewController>(sharedController());

    welcomeContainerView_ = std::make_shared<platform::View>();
    root->addSubview(welcomeContainerView_);
    userImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("imgProfilePlaceholder"));
    userImageView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Clipping is what makes the corner radius set in layoutControls cut the picture into a
    // circle.
    userImageView_->setClipsToBounds(true);
    welcomeContainerView_->addSubview(userImageView_);
    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setFont(platform::Font::systemFontOfSize(24, platform::FontWeight::Light));
    welcomeContainerView_->addSubview(titleLabel_);
    subtitleLabel_ = std::make_shared<platform::Label>();
    subtitleLabel_->setTextAlignment(platform::TextAlignment::Center);
    subtitleLabel_->setNumberOfLines(2);
    subtitleLabel_->setFont(platform::Font::systemFontOfSize(16));
    subtitleLabel_->setTextColor(loginPasswordHalfBlack());
    welcomeContainerView_->addSubview(subtitleLabel_);

    passwordTextField_ = QVTextField::create();
    passwordTextField_->setTitle(QVLocalizedString("Password"));
    passwordTextField_->titleLabel()->setTextColor(loginPasswordHalfBlack());
    passwordTextField_->titleLabel()->setFont(platform::Font::systemFontOfSize(16));
    passwordTextField_->setSecureTextEntry(true);
    passwordTextField_->setAutocapitalizationType(platform::TextAutocapitalizationType::None);
    passwordTextField_->setAutocorrectionType(platform::TextAutocorrectionType::No);
    passwordTextField_->setKeyboardType(platform::KeyboardType::Default);
    passwordTextField_->setReturnKeyType(platform::ReturnKeyType::Done);
    passwordTextField_->setEnablesReturnKeyAutomatically(true);
    // From here on each edit and the return key arrive at the two textField methods below.
    passwordTextField_->setDelegate(std::static_pointer_cast<QVTextFieldDelegate>(self));
    root->addSubview(passwordTextField_);

    loginButton_ = QVArrowButton::create();
    loginButton_->titleLabel()->setText(QVLocalizedString("LOG IN"));
    // Starts disabled, since the field is empty; enableLoginButton has to be called before a tap
    // can log in.
    loginButton_->setEnabled(false);
    loginButton_->addTarget(self, "onLoginButton:", &QVLoginPasswordViewController::onLoginButton,
                            platform::ControlEvents::TouchUpInside);
    root->addSubview(loginButton_);

    forgotPasswordButton_ = std::make_shared<platform::Button>(platform::Button::Type::System);
    forgotPasswordButton_->setTitle(QVLocalizedString(kForgotPasswordTitle),
                                    platform::ControlState::Normal);
    forgotPasswordButton_->setTintColor(loginPasswordHalfBlack());
    forgotPasswordButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(14));
    forgotPasswordButton_->addTarget(
        self, "onForgotPasswordButton:", &QVLoginPasswordViewController::onForgotPasswordButton,
        platform::ControlEvents::TouchUpInside);
    root->addSubview(forgotPasswordButton_);

    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, 24, 24});
    // Takes its colour from the login button, so that button has to be built first.
    loaderView_->fillColor = loginButton_->tintColor();
    root->addSubview(loaderView_);
}

void QVLoginPasswordViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // The toolbar is hidden only when the page sits in a QVLoginNavigationController; with another
    // container, or none, the cast gives null and the step is skipped.
    if (auto container =
            std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController())) {
        container->setShouldShowNavigationToolbar(false);
    }
    // Focus brings the keyboard up with the page, and keyboardWillShowWithFrame then receives its
    // real height.
    passwordTextField_->becomeFirstResponder();
}

void QVLoginPasswordViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // The height must be stored before the forced pass below, since layoutControls reads it. If it
    // grows from 216 to 260, the forgot button, login button and field all rise by 44 in the same
    // spacing.
    loginKeyboardHeight_ = frame.size.height;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVLoginPasswordViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // Each pass starts from the roomy layout and tightens it only if needed. Testing the roomy
    // frames every time keeps the choice from flipping between passes, and lets the page return to
    // full size when the title gets shorter.
    layoutControls(false);
    double fieldTop = passwordTextField_->frame().origin.y;
    // The title's bottom is measured within its container, so it equals picture + 12 + title
    // height. With a view 568 high, a keyboard of 216 and a forgot button of 30, the field starts
    // at 209 and the limit is 146.3: a title 29 high ends at 121 and stays roomy, one 58 high ends
    // at 150 and goes compact.
    if (titleLabel_->frame().maxY() > 0.7 * fieldTop) layoutControls(true);
}

// Stacks the controls from the keyboard upwards, each position derived from the one below it, so
// the order of the steps matters. Compact mode closes the gaps, halves the picture and shrinks the
// title font.
void QVLoginPasswordViewController::layoutControls(bool compact) {
    auto bounds = view()->bounds();
    double width = bounds.size.width;
    double height = bounds.size.height;

    forgotPasswordButton_->sizeToFit();
    auto forgot = forgotPasswordButton_->frame().size;
    // Sits 5 points above the keyboard: 568 - 216 - 5 - 30 gives 317 for a button 30 high.
    double forgotTop = height - loginKeyboardHeight_ - 5 - forgot.height;
    forgotPasswordButton_->setFrame(
        {(width - forgot.width) / 2, forgotTop, forgot.width, forgot.height});

    loginButton_->sizeToFit();
    double loginWidth = loginButton_->frame().size.width;
    // With forgotTop at 317 the login button ends at 307, or at 322 when compact, where its frame
    // reaches 5 points into the forgot button's frame.
    double loginBottom = compact ? forgotTop + 5 : forgotTop - 10;
    loginButton_->setFrame({(width - loginWidth) / 2, loginBottom - 44, loginWidth, 44});

    // Continuing the example, the field's bottom is 253 in the roomy layout and 278 when compact,
    // where it touches the login button. The field thus starts at 209 or 234, a gain of 25 points
    // for the greeting.
    double fieldBottom = compact ? loginBottom - 44 : loginBottom - 44 - 10;
    passwordTextField_->setFrame({16, fieldBottom - 44, width - 32, 44});

    loaderView_->setFrame({0, 0, 24, 24});
    double keyboardTop = height - loginKeyboardHeight_;
    // Centred between the field and the keyboard, over the space of the two buttons that
    // startLoading hides: (253 + 352) / 2 puts it at 302.5.
    loaderView_->setCenter({width / 2, (fieldBottom + keyboardTop) / 2});

    double containerWidth = width - 32;
    double picture = compact ? 40 : 80;
    userImageView_->setFrame({(containerWidth - picture) / 2, 0, picture, picture});
    // Half the side gives a full circle, and has to follow the picture when it changes between 80
    // and 40.
    userImageView_->layer()->setCornerRadius(picture / 2);
    titleLabel_->setFont(
        platform::Font::systemFontOfSize(compact ? 18 : 24, platform::FontWeight::Light));
    // Measured after the font is set, because the height depends on it; the container's width
    // decides where the text wraps.
    double titleHeight = titleLabel_->sizeThatFits({containerWidth, 0}).height;
    titleLabel_->setFrame({0, picture + 12, containerWidth, titleHeight});
    double subtitleHeight = subtitleLabel_->sizeThatFits({containerWidth, 0}).height;
    subtitleLabel_->setFrame({0, picture + 12 + titleHeight + 4, containerWidth, subtitleHeight});
    // Centred on the picture and title; the subtitle below them lies inside it all the same.
    double centredHeight = picture + 12 + titleHeight;
    // The centre lies a little below the middle of the space above the field. For a field top of
    // 209 it is 114.95, so a picture and title 121 high begin at 54.45.
    double centerY = 0.55 * (fieldBottom - 44);
    welcomeContainerView_->setFrame(
        {16, centerY - centredHeight / 2, containerWidth, centredHeight + 4 + subtitleHeight});
}

// Shows the login button and hides the loader. The forgot button's opacity is left alone, unlike
// in endLoading.
void QVLoginPasswordViewController::setupInitialState() {
    loginButton_->setAlpha(1);
    loaderView_->setAlpha(0);
    loaderView_->stopAnimating();
}

// Accepts null data and absent fields: missing texts become empty, which also clears earlier ones,
// and a missing photo address is passed on as nullopt together with the placeholder.
void QVLoginPasswordViewController::showEmailData(const std::shared_ptr<QVEmailData>& emailData) {
    titleLabel_->setText(emailData && emailData->greetings ? *emailData->greetings : "");
    subtitleLabel_->setText(emailData && emailData->email ? *emailData->email : "");
    platform::ImageLoader::shared().setImageWithURL(
        userImageView_, emailData ? emailData->photoURL.optional() : std::nullopt,
        platform::Image::imageNamed("imgProfilePlaceholder"));
    // New texts can change the label heights, and with them the choice between roomy and compact.
    view()->setNeedsLayout();
}

void QVLoginPasswordViewController::showForgotPasswordPromt() {
    auto alert = platform::AlertController::alertControllerWithTitle(
        QVLocalizedString(kForgotPasswordTitle), QVLocalizedString(kForgotPasswordMessage),
        platform::AlertControllerStyle::Alert);
    alert->addAction(platform::AlertAction::actionWithTitle(QVLocalizedString("Cancel"),
                                                            platform::AlertActionStyle::Cancel));
    // The alert's action holds the page weakly, so an open alert does not keep it alive, and a tap
    // after the page has gone does nothing.
    std::weak_ptr<QVLoginPasswordViewController> weak =
        std::static_pointer_cast<QVLoginPasswordViewController>(sharedController());
    alert->addAction(platform::AlertAction::actionWithTitle(
        QVLocalizedString("Reset"), platform::AlertActionStyle::Default, [weak](const auto&) {
            auto self = weak.lock();
            if (self && self->output) self->output->didPressResetPasswordButton();
        }));
    AlertWindow::show(alert);
}

// Swaps both buttons for the loader through opacity alone. Their enabled state is untouched, so
// endLoading brings the login button back as enableLoginButton or disableLoginButton last left it.
void QVLoginPasswordViewController::startLoading() {
    loaderView_->setAlpha(1);
    loaderView_->startAnimating();
    loginButton_->setAlpha(0);
    forgotPasswordButton_->setAlpha(0);
}

void QVLoginPasswordViewController::endLoading() {
    loaderView_->stopAnimating();
    loaderView_->setAlpha(0);
    loginButton_->setAlpha(1);
    forgotPasswordButton_->setAlpha(1);
}

void QVLoginPasswordViewController::enableLoginButton() {
    loginButton_->setEnabled(true);
}

void QVLoginPasswordViewController::disableLoginButton() {
    loginButton_->setEnabled(false);
}

void QVLoginPasswordViewController::hideKeyboard() {
    passwordTextField_->resignFirstResponder();
}

// Sets the starting pose of the page transition. It reuses the current sizes and moves only the
// vertical origins, so a layout pass must have sized the controls beforehand.
void QVLoginPasswordViewController::setupInitialTransitionState() {
    double height = view()->bounds().size.height;
    auto login = loginButton_->frame();
    // Here the login button, not the forgot button, is placed next to the keyboard. In a view 568
    // high with a keyboard of 216 and a button of 44 it starts at 298, the field at 244, and the
    // transparent forgot button at 352, level with the keyboard's top.
    login.origin.y = height - loginKeyboardHeight_ - 10 - login.size.height;
    loginButton_->setFrame(login);
    auto field = passwordTextField_->frame();
    field.origin.y = login.origin.y - 10 - field.size.height;
    passwordTextField_->setFrame(field);
    auto forgot = forgotPasswordButton_->frame();
    forgot.origin.y = login.origin.y + login.size.height + 10;
    forgotPasswordButton_->setFrame(forgot);
    titleLabel_->setAlpha(0);
    userImageView_->setAlpha(0);
    subtitleLabel_->setAlpha(0);
    forgotPasswordButton_->setAlpha(0);
    loaderView_->stopAnimating();
}

void QVLoginPasswordViewController::setupFinalTransitionState() {
    // Each fade lasts 0.25 seconds and starts as the previous one ends, so picture, title,
    // subtitle and forgot button appear in turn and the last is done after one second.
    const std::pair<std::shared_ptr<platform::View>, double> fades[] = {
        {userImageView_, 0},
        {titleLabel_, 0.25},
        {subtitleLabel_, 0.5},
        {forgotPasswordButton_, 0.75}};
    for (const auto& [faded, delay] : fades) {
        // The view is captured by value, so the block keeps its own reference to it after the loop
        // has moved on.
        platform::View::animate(0.25, delay, platform::AnimationOptions::None,
                                [faded] { faded->setAlpha(1); });
    }
    // Forcing the pass at once runs viewDidLayoutSubviews, which replaces the shifted frames of
    // setupInitialTransitionState with the resting ones.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

bool QVLoginPasswordViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
    const std::string& string) {
    // The helper works out the edited text under the password's length limit, and output is given
    // that result, not the raw keystroke.
    auto text = QVSecureTextEditing::applyEdit(*textField, range, string,
                                               QVTextLengthLimit::kPasswordBytes);
    if (output) output->didChangeTextInPasswordTextFieldToText(text);
    // The edit has already been handled above; returning true would have the field apply it a
    // second time.
    return false;
}

bool QVLoginPasswordViewController::textFieldShouldReturn(
    const std::shared_ptr<platform::TextField>& textField) {
    // Raises the same event as the login button but does not look at whether that button is
    // enabled, so output can receive a password while it is disabled.
    if (output) output->didPressLoginButtonWithPassword(textField->text());
    return true;
}

void QVLoginPasswordViewController::onLoginButton(const std::shared_ptr<platform::Control>&) {
    if (output) output->didPressLoginButtonWithPassword(passwordTextField_->text());
}

void QVLoginPasswordViewController::onForgotPasswordButton(
    const std::shared_ptr<platform::Control>&) {
    if (output) output->didPressForgotPasswordButton();
}
