/*
 * Builds the report screen in code and lays it out upwards from the keyboard. viewDidLoad only
 * announces that the view is ready; the presenter answers with setupInitialState, which creates
 * the subviews that the other methods work on. Typing and button presses go to the output, and the
 * presenter's decisions come back as calls that enable the button or show the loader. The keyboard
 * height is kept between layout passes, and a change to it forces a new pass.
 */
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TextAlignment.h"

#include <limits>

void QVReportViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // Without an output nothing calls setupInitialState, and the screen stays without its
    // subviews.
    if (output) output->didTriggerViewReadyEvent();
}

void QVReportViewController::setupInitialState() {
    view()->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    if (auto navigation = navigationController()) {
        // The keeper gets the navigation controller here and is later told when the screen appears
        // and disappears.
        transparentBar_.makeTransparent(navigation);
        // The bar's alpha can be set only on the application's own controller class; for another
        // class the cast gives null and the step is skipped.
        if (auto application = std::dynamic_pointer_cast<QVNavigationController>(navigation))
            application->setNavigationBarAlpha(0);
    }
    navigationItem()->setTitle(QVLocalizedString("Reason for report"));
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this method
    // can't run from a constructor.
    auto self = std::static_pointer_cast<QVReportViewController>(shared_from_this());
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        platform::Image::imageNamed("iconTopCancel"), platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self, &QVReportViewController::cancelButtonPressed)));

    titleLabel = std::make_shared<platform::Label>();
    titleLabel->setFont(platform::Font::systemFontOfSize(24, platform::FontWeight::Light));
    titleLabel->setTextColor(platform::Color::blackColor());
    titleLabel->setText(QVLocalizedString("Why are you issuing\nthis report?"));
    // The text's key holds one line break, so the question takes two lines.
    titleLabel->setNumberOfLines(2);
    titleLabel->setTextAlignment(platform::TextAlignment::Center);
    view()->addSubview(titleLabel);

    textView = std::make_shared<QVTextView>();
    textView->setAutocorrectionType(platform::TextAutocorrectionType::No);
    textView->setPlaceholder(QVLocalizedString("Please provide a reason..."));
    textView->setFont(platform::Font::systemFontOfSize(14));
    textView->setDelegate(self);
    view()->addSubview(textView);
    textView->becomeFirstResponder();

    sendButton = std::make_shared<platform::Button>(platform::Button::Type::System);
    sendButton->setTitle(platform::uppercaseString(QVLocalizedString("Send report")),
                         platform::ControlState::Normal);
    sendButton->addTarget(self, "sendButtonPressed", &QVReportViewController::sendButtonPressed,
                          platform::ControlEvents::TouchUpInside);
    view()->addSubview(sendButton);
    // The text view starts empty and reports only changes, so the button has to be disabled here
    // to match.
    sendButton->setEnabled(false);

    loaderView = std::make_shared<KVBLoaderView>();
    view()->addSubview(loaderView);
    loaderView->setHidden(true);

    // The default height stands in until keyboardWillShowWithFrame brings a real one, so the first
    // layout already leaves room for a keyboard.
    reportKeyboardHeight = kDefaultKeyboardHeight;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// Places the views from the bottom up, each from the one before: the button above the keyboard,
// the text view above the button, the title in the space left over. Changing the order would make
// a view use a stale position. With a root height of 667, a keyboard of 216 and the gap of 10, the
// button ends at 441 and starts at 397, and the text view ends at 387 and starts at 261.
void QVReportViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // A layout pass can come before setupInitialState, when there is nothing to place yet.
    if (!textView) return;
    const platform::Rect screen = platform::Screen::mainScreen()->bounds();
    // A 320 by 480 screen gives about 0.67 and counts as short; 375 by 667 gives about 0.56 and
    // does not.
    const bool isShort = screen.size.width / screen.size.height > kShortScreenRatio;
    const double gap = isShort ? 5 : 10;
    const platform::Size root = view()->bounds().size;
    Frame::setLeft(*textView, kSideMargin);
    // A root width of 320 leaves 320 - 32 = 288 for the text.
    Frame::setWidth(*textView, root.width - 2 * kSideMargin);
    sendButton->titleLabel()->setFont(platform::Font::systemFontOfSize(isShort ? 12 : 14));
    // Runs after the font is set, because the button's width follows from its title; the height it
    // gives is replaced by the fixed one.
    sendButton->sizeToFit();
    Frame::setHeight(*sendButton, kSendButtonHeight);
    Frame::setBottomForFixedHeight(*sendButton, root.height - reportKeyboardHeight - gap);
    Frame::centerHorizontaly(*sendButton);
    Frame::setHeight(*textView, isShort ? 73 : 126);
    Frame::setBottomForFixedHeight(*textView, Frame::top(*sendButton) - gap);
    titleLabel->setFont(
        platform::Font::systemFontOfSize(isShort ? 18 : 24, platform::FontWeight::Light));
    const double guide = topLayoutGuide().length;
    // Measured with the font just chosen and no limit on height, so that the title's wrapped lines
    // are counted in full.
    const double titleHeight =
        titleLabel->sizeThatFits({root.width, std::numeric_limits<double>::max()}).height;
    titleLabel->setFrame({0, 0, root.width, titleHeight});
    // Centres the title between the top guide and the text view: with a guide of 64 and a text
    // view starting at 261, the centre is 64 + 197 / 2 = 162.5.
    Frame::setCenterY(*titleLabel, guide + (Frame::top(*textView) - guide) / 2);
    Frame::centerHorizontaly(*titleLabel);
    loaderView->setBounds({0, 0, kLoaderSide, kLoaderSide});
    // Shares the button's centre, so the loader appears where the button was; it has to follow the
    // button's placement.
    loaderView->setCenter(sendButton->center());
}

void QVReportViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    transparentBar_.screenWillAppear();
}

void QVReportViewController::viewWillDisappear(bool animated) {
    // The text view is null if setup never ran, so it is checked before giving up focus.
    if (textView) textView->resignFirstResponder();
    transparentBar_.screenWillDisappear();
    QVBaseViewController::viewWillDisappear(animated);
}

void QVReportViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // Only the height matters, since the layout measures up from the bottom edge of the root view.
    reportKeyboardHeight = frame.size.height;
    view()->setNeedsLayout();
    // Makes the layout pass happen within this call instead of waiting for a later one.
    view()->layoutIfNeeded();
}

void QVReportViewController::showLoading() {
    loaderView->startAnimating();
    // Hiding leaves the enabled flag alone, so after a failure the button returns as usable as it
    // was.
    sendButton->setHidden(true);
    loaderView->setHidden(false);
}

void QVReportViewController::hideLoading() {
    loaderView->stopAnimating();
    loaderView->setHidden(true);
    sendButton->setHidden(false);
    // Focus goes back to the text so the reason can be edited after a failure. The presenter also
    // calls this on success, just before closing, and viewWillDisappear then gives the focus up
    // again.
    textView->becomeFirstResponder();
}

void QVReportViewController::enableSendButton() {
    sendButton->setEnabled(true);
}

void QVReportViewController::disableSendButton() {
    sendButton->setEnabled(false);
}

void QVReportViewController::textViewDidChange(const std::shared_ptr<platform::TextView>& changed) {
    if (output && changed) output->didChangeTextTo(changed->text());
}

void QVReportViewController::sendButtonPressed(const std::shared_ptr<platform::Control>&) {
    // Reads the text at the moment of the press, so what is sent is what the user sees.
    if (output) output->didTriggerSendButtonWithText(textView->text());
}

void QVReportViewController::cancelButtonPressed(const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCancelButton();
}
