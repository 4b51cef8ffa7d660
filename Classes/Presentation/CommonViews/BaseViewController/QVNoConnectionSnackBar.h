#pragma once

#include "Platform/UI/View.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class Control;
class Label;
class Timer;
} // namespace platform

// The connection-error bar: the message and, with a retry block, a RETRY button and a countdown
// that retries by itself when it reaches the retry duration. The countdown starts when the bar
// enters a superview and stops when it leaves or retries.
class QVNoConnectionSnackBar final : public platform::View {
public:
    using RetryBlock = std::function<void()>;

    static constexpr double kHeight = 64;

    QVNoConnectionSnackBar();
    ~QVNoConnectionSnackBar() override;

    const std::string& message() const { return message_; }
    void setMessage(std::string message);
    double retryDuration() const { return retryDuration_; }
    void setRetryDuration(double seconds) { retryDuration_ = seconds; }
    const RetryBlock& retryBlock() const { return retryBlock_; }
    void setRetryBlock(RetryBlock block);

    const std::shared_ptr<platform::Label>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<platform::Button>& retryButton() const { return retryButton_; }

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;

    void retryButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    void setupOnce();
    void startTimer();
    void stopTimer();
    void retryTimerAction();
    void updateMessageLabelWithCurrentTime();
    void runRetryBlock();

    std::string message_;
    double retryDuration_ = 8;
    RetryBlock retryBlock_;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::Label> messageLabel_;
    std::shared_ptr<platform::Button> retryButton_;
    std::shared_ptr<platform::Timer> retryTimer_;
    double currentRetryTime_ = 0;
    bool targetsSet_ = false;
};
