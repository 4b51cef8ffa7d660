/*
 * Builds the screen, lays it out above the keyboard and turns field, button and picker events into
 * calls on the output. Loading the view sends the ready event, which the presenter answers with
 * setupInitialState(); that creates the subviews, so the layout and disappearance methods check
 * for them. Editing the country field requests the list and puts the wheel over the keyboard, and
 * a picked row comes back through the output as a new title, name and regrouped number. Each edit
 * of the phone field regroups the number and decides whether the send button is enabled.
 */
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryView.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberDataDisplayManager.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"

#include <limits>

namespace {

constexpr const char* kAttachPhoneNumberTitleText =
    "Add a recovery phone number in case you forget your password or change your email.";

} // namespace

void QVAttachPhoneNumberViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // Without an output nothing here leads to setupInitialState(), and the subviews stay null.
    if (output) output->didTriggerViewReadyEvent();
}

void QVAttachPhoneNumberViewController::setupInitialState() {
    auto self = std::static_pointer_cast<QVAttachPhoneNumberViewController>(sharedController());
    navigationItem()->setTitle(QVLocalizedString("Attach phone number"));
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        platform::Image::imageNamed("iconTopCancel"), platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self,
                                          &QVAttachPhoneNumberViewController::closeButtonPressed)));
    view()->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());

    textFieldCollection_ = QVTextFieldCollection::create();
    textFieldCollection_->delegate = std::static_pointer_cast<QVTextFieldCollectionDelegate>(self);
    view()->addSubview(textFieldCollection_);
    countryTextField_ = textFieldCollection_->addNewTextField();
    phoneNumberTextField_ = textFieldCollection_->addNewTextField();
    // The country field is built first: asking for its default name also selects that country in
    // the presenter, and number formatting relies on the selection.
    buildCountryField();
    buildPhoneField();

    pickerView_ = std::make_shared<QVPickerView>();

    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setText(kAttachPhoneNumberTitleText);
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(20, platform::FontWeight::Light));
    titleLabel_->setTextColor(platform::Color::fromWhite(0, 0.7));
    view()->addSubview(titleLabel_);

    sendCodeButton_ = std::make_shared<platform::Button>(platform::Button::Type::System);
    sendCodeButton_->setTitle(platform::uppercaseString(QVLocalizedString("Send cofirmation code")),
                              platform::ControlState::Normal);
    sendCodeButton_->addTarget(
        self, "sendCodeButtonPressed:", &QVAttachPhoneNumberViewController::sendCodeButtonPressed,
        platform::ControlEvents::TouchUpInside);
    // Starts disabled, as no number has been entered; reformatEnteredPhoneNumber() enables it once
    // the output finds the number valid.
    sendCodeButton_->setEnabled(false);
    view()->addSubview(sendCodeButton_);

    if (auto navigation = navigationController()) transparentBar_.makeTransparent(navigation);

    loaderView_ = std::make_shared<KVBLoaderView>();
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    loaderView_->setHidden(true);
    view()->addSubview(loaderView_);
}

void QVAttachPhoneNumberViewController::buildCountryField() {
    auto name = output ? output->defaultCountryName() : std::nullopt;
    // When the locale has no country the prompt is shown, and numbers are handled without a
    // selected country until a row is picked.
    countryTextField_->setText(name.value_or(QVLocalizedString("Select country")));
    countryTextField_->setTextColor(ApplicationColors::qv_darkSkyBlueColor());
    countryTextField_->setAutocorrectionType(platform::TextAutocorrectionType::No);
    auto select =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconInputSelect"));
    select->setContentMode(platform::ContentMode::Center);
    countryTextField_->setRightView(select);
    countryTextField_->setRightViewMode(platform::TextFieldViewMode::Always);
    // The same keyboard type as the phone field, so moving between the two does not call for a
    // different keyboard under the wheel.
    countryTextField_->setKeyboardType(platform::KeyboardType::NumberPad);
    countryTextField_->shouldHideCaret = true;
    countryTextField_->disableActions = true;
}

void QVAttachPhoneNumberViewController::buildPhoneField() {
    updatePhoneNumberTextFieldTitleWithCountryCode(output ? output->defaultCountryCode()
                                                          : std::optional<std::string>());
    phoneNumberTextField_->setAutocorrectionType(platform::TextAutocorrectionType::No);
    phoneNumberTextField_->setKeyboardType(platform::KeyboardType::NumberPad);
    phoneNumberTextField_->disableActions = true;
    phoneNumberTextField_->becomeFirstResponder();
    phoneNumberTextField_->addTarget(
        std::static_pointer_cast<QVAttachPhoneNumberViewController>(sharedController()),
        "phoneNumberTextFieldValueChanged:",
        &QVAttachPhoneNumberViewController::phoneNumberTextFieldValueChanged,
        platform::ControlEvents::EditingChanged);
}

void QVAttachPhoneNumberViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    transparentBar_.screenWillAppear();
}

void QVAttachPhoneNumberViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    transparentBar_.screenWillDisappear();
    // The fields and the picker are all made in setupInitialState(), so testing the collection
    // covers them too.
    if (!textFieldCollection_) return;
    countryTextField_->resignFirstResponder();
    phoneNumberTextField_->resignFirstResponder();
    pickerView_->hide();
}

void QVAttachPhoneNumberViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    if (!textFieldCollection_) return;
    const platform::Rect screen = platform::Screen::mainScreen()->bounds();
    // A screen that is wide for its height counts as compact: 320 by 480 gives 0.67 and the tight
    // gaps, 375 by 667 gives 0.56 and the wider ones. The whole screen is measured, not this view.
    const bool compact = screen.size.width / screen.size.height > kCompactScreenRatio;
    const double spacing = compact ? 5 : 10;
    const double extraTopGap = compact ? 0 : 20;
    const platform::Size root = view()->bounds().size;

    // Layout may run inside an animation, such as the keyboard's; the fields take their new size
    // at once instead of stretching along with it.
    platform::View::performWithoutAnimation([&] {
        Frame::setSize(*textFieldCollection_,
                       textFieldCollection_->sizeThatFits(
                           {root.width - 2 * kMargin, std::numeric_limits<double>::max()}));
        textFieldCollection_->layoutIfNeeded();
    });
    Frame::setLeft(*textFieldCollection_, kMargin);

    sendCodeButton_->sizeToFit();
    Frame::setHeight(*sendCodeButton_, 44);
    Frame::centerHorizontaly(*sendCodeButton_);
    // Placed from the bottom up: with a root height of 667, a keyboard of 216 and spacing of 10,
    // the button ends at 441 and, being 44 high, starts at 397, so the fields end at 387. The
    // button must be placed before the fields and the loader, which take their position from it.
    Frame::setBottomForFixedHeight(*sendCodeButton_,
                                   root.height - keyboardRect_.size.height - spacing);
    Frame::setBottomForFixedHeight(*textFieldCollection_, Frame::top(*sendCodeButton_) - spacing);

    // The font is set before the height is measured, as the wrapping depends on it. At a root
    // width of 375 the text wraps at 343.
    titleLabel_->setFont(
        platform::Font::systemFontOfSize(compact ? 14 : 20, platform::FontWeight::Light));
    const double titleWidth = root.width - 2 * kMargin;
    Frame::setSize(*titleLabel_, {titleWidth, titleLabel_->sizeThatFits({titleWidth, 0}).height});
    auto navigation = navigationController();
    const double barHeight = navigation ? Frame::height(*navigation->navigationBar()) : 0;
    Frame::setTop(*titleLabel_,
                  platform::ApplicationInfo::shared()->statusBarHeight() + barHeight + extraTopGap);
    Frame::centerHorizontaly(*titleLabel_);

    if (const auto& right = countryTextField_->rightView()) {
        Frame::setSize(*right, {42, 42});
        countryTextField_->setNeedsLayout();
    }
    loaderView_->setBounds({0, 0, 24, 24});
    loaderView_->setCenter(sendCodeButton_->center());
}

void QVAttachPhoneNumberViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // Kept for later: the layout reads the height, and showPickerOverKeyboard() reads the origin
    // and size.
    keyboardRect_ = frame;
}

void QVAttachPhoneNumberViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    // The keyboard can go away before the picker exists, hence the check.
    if (pickerView_) pickerView_->hide();
}

void QVAttachPhoneNumberViewController::displayComponentItems(
    const ComponentItems& componentItems) {
    auto bar = QVPickerAccessoryView::create();
    bar->delegate = std::static_pointer_cast<QVAttachPhoneNumberViewController>(sharedController());
    pickerView_->setInputAccessoryView(bar);
    if (dataDisplayManager)
        dataDisplayManager->displayComponentItemsInPickerView(componentItems, pickerView_);
}

void QVAttachPhoneNumberViewController::setCurrentCountryIndex(std::optional<size_t> index) {
    if (!index) return;
    // Not animated, so the wheel stands at the country instead of rolling to it.
    pickerView_->selectRowInComponentAnimated(static_cast<int64_t>(*index), 0, false);
}

void QVAttachPhoneNumberViewController::updatePhoneNumberTextFieldTitleWithCountryCode(
    const std::optional<std::string>& code) {
    const std::string yourPhone = QVLocalizedString("Your phone");
    // A code of "44" gives "Your phone  (+44)". The plus sign is added here, so the code must come
    // without one.
    phoneNumberTextField_->setTitle(code ? yourPhone + "  (+" + *code + ")" : yourPhone);
    view()->setNeedsLayout();
    phoneNumberTextField_->setTitleAreaWidth(0);
}

void QVAttachPhoneNumberViewController::updateCountryName(const std::optional<std::string>& name) {
    // Unlike in buildCountryField(), a missing name empties the field instead of showing the
    // prompt.
    countryTextField_->setText(name.value_or(""));
}

void QVAttachPhoneNumberViewController::reformatEnteredPhoneNumber() {
    if (!output) return;
    // Read before setText() replaces it, so that formatting and validation get the same text.
    // After a change of country it may still be grouped for the old one, so the output has to
    // accept grouped input.
    const std::string typed = phoneNumberTextField_->text();
    phoneNumberTextField_->setText(output->formattedPhoneNumberFromString(typed));
    sendCodeButton_->setEnabled(output->validateEnteredPhoneNumber(typed));
}

void QVAttachPhoneNumberViewController::showLoading() {
    loaderView_->startAnimating();
    loaderView_->setHidden(false);
    // Hidden, so that it cannot be pressed again while the request runs and the loader can take
    // its place.
    sendCodeButton_->setHidden(true);
}

void QVAttachPhoneNumberViewController::hideLoading() {
    loaderView_->stopAnimating();
    loaderView_->setHidden(true);
    sendCodeButton_->setHidden(false);
    // Brings the keyboard back so the number can be corrected right after a failure; on success
    // this also runs, just before the confirm screen opens.
    phoneNumberTextField_->becomeFirstResponder();
}

void QVAttachPhoneNumberViewController::textFieldDidBeginEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    if (textField != countryTextField_) {
        pickerView_->hide();
        phoneNumberTextField_->becomeFirstResponder();
        return;
    }
    // Requested at each start of editing; when the list arrives, the presenter also moves the
    // wheel to the selected country again.
    if (output) output->didRequestCountriesList();
    std::weak_ptr<platform::ViewController> weak = sharedController();
    // Put off to a later turn of the main queue, so that a keyboard frame reported during this
    // event is already stored when the wheel is placed. The weak pointer lets the screen go away
    // in between, and then nothing is shown.
    platform::DispatchQueue::main()->async([weak] {
        if (auto self = std::static_pointer_cast<QVAttachPhoneNumberViewController>(weak.lock()))
            self->showPickerOverKeyboard();
    });
}

void QVAttachPhoneNumberViewController::showPickerOverKeyboard() {
    // The wheel and its bar cover the keyboard, which the country field asked for.
    const platform::Rect keyboard = keyboardRect_;
    // Starts one bar height above the keyboard and ends where the keyboard ends: for a keyboard at
    // 451 with height 216, the rectangle begins at 403 and is 264 high.
    pickerView_->showInRect({0, keyboard.origin.y - kPickerBarHeight, keyboard.size.width,
                             keyboard.size.height + kPickerBarHeight});
}

bool QVAttachPhoneNumberViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>& textField, platform::TextRange,
    const std::string&) {
    // The country comes from the wheel only; keys that reach the country field change nothing.
    return textField != countryTextField_;
}

void QVAttachPhoneNumberViewController::pickerAccessoryViewDidRequestAction(
    QVPickerAccessoryView&) {
    // Moving the focus to the phone field hides the wheel through textFieldDidBeginEditing(). The
    // country needs no confirming here, since turning to its row has already selected it.
    phoneNumberTextField_->becomeFirstResponder();
}

void QVAttachPhoneNumberViewController::closeButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCloseEvent();
}

void QVAttachPhoneNumberViewController::sendCodeButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    // The number goes out as displayed, grouping included. It is not validated again here; the
    // button's enabled state stands for that check.
    if (output) output->didTriggerSendCodeEventForNumber(phoneNumberTextField_->text());
}

void QVAttachPhoneNumberViewController::phoneNumberTextFieldValueChanged(
    const std::shared_ptr<platform::Control>&) {
    reformatEnteredPhoneNumber();
}
