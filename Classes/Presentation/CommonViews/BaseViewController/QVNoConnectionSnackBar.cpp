/*
 * Runs the countdown of the connection-error bar and lays out its message beside the retry button.
 * The setters only store the message, duration and block; didMoveToSuperview reads them, writes
 * the label and schedules a one-second timer whose ticks count currentRetryTime_ up to
 * retryDuration_. The last tick and a tap on the button end alike, by stopping the timer and
 * running the block. The block and duration have to be set before the bar enters a superview,
 * because setting them later starts no countdown.
 */
#include "Classes/Presentation/CommonViews/BaseViewController/QVNoConnectionSnackBar.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

namespace {
constexpr double kSnackBarButtonGap = 16;
} // namespace

QVNoConnectionSnackBar::QVNoConnectionSnackBar() {
    setBackgroundColor(ApplicationColors::qv_snackBarGrayColor());
    contentView_ = std::make_shared<platform::View>();
    messageLabel_ = std::make_shared<platform::Label>();
    messageLabel_->setFont(platform::Font::systemFontOfSize(14));
    messageLabel_->setTextColor(platform::Color::whiteColor());
    messageLabel_->setNumberOfLines(0);
    retryButton_ = std::make_shared<platform::Button>(platform::Button::Type::Custom);
    retryButton_->setHidden(true);
    retryButton_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(14, platform::FontWeight::Semibold));
    retryButton_->setTitleColor(ApplicationColors::qv_darkSkyBlueColor(),
                                platform::ControlState::Normal);
    retryButton_->setTitleColor(ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.5),
                                platform::ControlState::Highlighted);
    retryButton_->setTitle(platform::uppercaseString(QVLocalizedString("Retry")),
                           platform::ControlState::Normal);
}

QVNoConnectionSnackBar::~QVNoConnectionSnackBar() {
    // The timer's callback holds the bar weakly, so the bar can be destroyed in mid-countdown;
    // without this the repeating timer would go on firing for nothing.
    if (retryTimer_) retryTimer_->invalidate();
}

// The subviews and the button's target need the bar's own shared pointer.
void QVNoConnectionSnackBar::setupOnce() {
    // Both layoutSubviews and didMoveToSuperview call this, whichever comes first; the flag keeps
    // the subviews and the button's target from being added again.
    if (targetsSet_) return;
    targetsSet_ = true;
    Frame::setEdgeInsets(*contentView_, {8, 16, 8, 16});
    addSubview(contentView_);
    contentView_->addSubview(messageLabel_);
    contentView_->addSubview(retryButton_);
    auto self = std::static_pointer_cast<QVNoConnectionSnackBar>(shared_from_this());
    retryButton_->addTarget(self,
                            "retryButtonPressed:", &QVNoConnectionSnackBar::retryButtonPressed,
                            platform::ControlEvents::TouchUpInside);
}

void QVNoConnectionSnackBar::setMessage(std::string message) {
    message_ = std::move(message);
    messageLabel_->setText(message_);
}

void QVNoConnectionSnackBar::setRetryBlock(RetryBlock block) {
    retryBlock_ = std::move(block);
    // The button is visible exactly while there is a block; layoutSubviews gives its room to the
    // message when it is hidden.
    retryButton_->setHidden(!retryBlock_);
}

platform::Size QVNoConnectionSnackBar::sizeThatFits(platform::Size size) const {
    return {size.width, kHeight};
}

void QVNoConnectionSnackBar::layoutSubviews() {
    platform::View::layoutSubviews();
    setupOnce();
    Frame::setMargins(*contentView_, Frame::edgeInsets(*contentView_));
    if (retryButton_->isHidden()) {
        Frame::setMargins(*messageLabel_, {});
        return;
    }
    retryButton_->sizeToFit();
    // The button is placed before the message, whose right edge is measured from it: in a content
    // view 288 wide, a button 60 wide starts at 228 and the message ends at 212.
    Frame::setRightForFixedWidth(*retryButton_, Frame::width(*contentView_));
    Frame::setTop(*retryButton_, 0);
    Frame::setBottomForFixedTop(*retryButton_, Frame::height(*contentView_));
    Frame::setLeft(*messageLabel_, 0);
    Frame::setRightForFixedLeft(*messageLabel_, Frame::left(*retryButton_) - kSnackBarButtonGap);
    Frame::setTop(*messageLabel_, 0);
    Frame::setBottomForFixedTop(*messageLabel_, Frame::height(*contentView_));
}

void QVNoConnectionSnackBar::didMoveToSuperview() {
    setupOnce();
    // Without a block there is nothing to count down to, and the label keeps the text that
    // setMessage gave it.
    if (!retryBlock_) return;
    // Each entry into a superview counts from zero again, even when the bar moves straight from
    // one to another.
    stopTimer();
    currentRetryTime_ = 0;
    if (!superview()) return;
    updateMessageLabelWithCurrentTime();
    // A duration of zero or less starts no timer and leaves the retry to the button.
    if (retryDuration_ > 0) startTimer();
}

void QVNoConnectionSnackBar::startTimer() {
    if (retryTimer_) return;
    // The bar owns the timer, so a strong pointer in the callback would form a cycle and keep the
    // bar alive.
    std::weak_ptr<View> weak = sharedView();
    retryTimer_ = platform::Timer::scheduledTimer(1.0, true, [weak](platform::Timer&) {
        if (auto self = std::static_pointer_cast<QVNoConnectionSnackBar>(weak.lock()))
            self->retryTimerAction();
    });
}

void QVNoConnectionSnackBar::stopTimer() {
    if (!retryTimer_) return;
    retryTimer_->invalidate();
    retryTimer_.reset();
}

// With a duration of 3 the label reads 3 on entry, then 2, 1 and 0, and the block runs on the
// third tick. A fraction waits for the next whole tick, so 2.5 also retries on the third.
void QVNoConnectionSnackBar::retryTimerAction() {
    currentRetryTime_ += 1;
    updateMessageLabelWithCurrentTime();
    if (retryDuration_ <= currentRetryTime_) {
        stopTimer();
        runRetryBlock();
    }
}

void QVNoConnectionSnackBar::retryButtonPressed(const std::shared_ptr<platform::Control>&) {
    // The countdown stops first, or its last tick would run the block a second time.
    stopTimer();
    runRetryBlock();
}

// The block may drop the bar; it runs from a copy.
void QVNoConnectionSnackBar::runRetryBlock() {
    if (auto block = retryBlock_) block();
}

void QVNoConnectionSnackBar::updateMessageLabelWithCurrentTime() {
    if (retryDuration_ <= 0) {
        messageLabel_->setText(message_);
        return;
    }
    // In English, the message "Offline" with a duration of 8 after 3 ticks reads "Offline. Try
    // again in 5".
    messageLabel_->setText(platform::stringWithFormat(
        QVLocalizedString("%@. Try again in %.0f"), message_, retryDuration_ - currentRetryTime_));
}
