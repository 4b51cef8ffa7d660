/*
 * Shows a text message read-only with Send and Cancel buttons, and reports the choice to a
 * delegate. Both buttons lead to finishWithResult(), which code may also call directly; it adds a
 * sent message to a record shared by all composers and then tells the delegate. Nothing here
 * dismisses the composer or consults canSendText(), so both are left to the caller.
 */
#include "Platform/UI/MessageComposeViewController.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"

namespace platform {

namespace {

struct ComposerRecord {
    bool canSendText = true;
    std::vector<MessageComposeViewController::SentMessage> sent;
};

// Created on first use and kept for the life of the process; clearing empties the same vector that
// sentMessages() refers to.
ComposerRecord& record() {
    static ComposerRecord shared;
    return shared;
}

} // namespace

bool MessageComposeViewController::canSendText() {
    return record().canSendText;
}

void MessageComposeViewController::setCanSendText(bool canSend) {
    record().canSendText = canSend;
}

const std::vector<MessageComposeViewController::SentMessage>&
MessageComposeViewController::sentMessages() {
    return record().sent;
}

void MessageComposeViewController::clearSentMessages() {
    record().sent.clear();
}

void MessageComposeViewController::finishWithResult(MessageComposeResult result) {
    // Recorded before the delegate is told, so the delegate already finds this message last in
    // sentMessages(). Cancelled and Failed leave the record alone.
    if (result == MessageComposeResult::Sent) record().sent.push_back({recipients_, body_});
    // The delegate is held weakly; locking it keeps it alive for the call, and without one the
    // result goes unreported.
    if (auto delegate = messageComposeDelegate.lock())
        delegate->messageComposeViewControllerDidFinishWithResult(*this, result);
}

void MessageComposeViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::whiteColor());
    std::string to;
    for (const auto& recipient : recipients_)
        to += (to.empty() ? "" : ", ") + recipient;
    recipientsLabel_ = std::make_shared<Label>();
    recipientsLabel_->setText("To: " + to);
    bodyLabel_ = std::make_shared<Label>();
    bodyLabel_->setNumberOfLines(0);
    bodyLabel_->setText(body_);
    sendButton_ = std::make_shared<Button>(Button::Type::System);
    sendButton_->setTitle("Send", ControlState::Normal);
    cancelButton_ = std::make_shared<Button>(Button::Type::System);
    cancelButton_->setTitle("Cancel", ControlState::Normal);
    // The composer owns the buttons and they own their handlers, so a strong capture would keep
    // all of them alive in a cycle.
    std::weak_ptr<MessageComposeViewController> weak =
        std::static_pointer_cast<MessageComposeViewController>(shared_from_this());
    sendButton_->addTarget(
        nullptr, "send:",
        [weak](const std::shared_ptr<Control>&) {
            if (auto composer = weak.lock()) composer->finishWithResult(MessageComposeResult::Sent);
        },
        ControlEvents::TouchUpInside);
    cancelButton_->addTarget(
        nullptr, "cancel:",
        [weak](const std::shared_ptr<Control>&) {
            if (auto composer = weak.lock())
                composer->finishWithResult(MessageComposeResult::Cancelled);
        },
        ControlEvents::TouchUpInside);
    for (const auto& subview : std::vector<std::shared_ptr<View>>{recipientsLabel_, bodyLabel_,
                                                                  sendButton_, cancelButton_})
        view()->addSubview(subview);
}

void MessageComposeViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const Size size = view()->bounds().size;
    cancelButton_->setFrame({8, 28, 80, 44});
    sendButton_->setFrame({size.width - 88, 28, 80, 44});
    recipientsLabel_->setFrame({16, 80, size.width - 32, 24});
    // The body wraps without a line limit, so its height is measured for the width it will get: a
    // view 320 wide leaves 288.
    const Size body = bodyLabel_->sizeThatFits({size.width - 32, size.height});
    bodyLabel_->setFrame({16, 112, size.width - 32, body.height});
}

} // namespace platform
