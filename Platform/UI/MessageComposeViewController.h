#pragma once

#include "Platform/UI/ViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Button;
class Label;
class MessageComposeViewController;

enum class MessageComposeResult { Cancelled, Sent, Failed };

// Hears how the member left the composer.
class MessageComposeViewControllerDelegate {
public:
    virtual ~MessageComposeViewControllerDelegate() = default;
    virtual void
    messageComposeViewControllerDidFinishWithResult(MessageComposeViewController& controller,
                                                    MessageComposeResult result) = 0;
};

// The text-message composer: recipients and a body the member may send or drop. Headless, it
// shows them with "Send" and "Cancel" buttons and records every message sent; nothing leaves the
// process. Whether the device can send texts is scripted (yes by default).
class MessageComposeViewController : public ViewController {
public:
    struct SentMessage {
        std::vector<std::string> recipients;
        std::string body;
    };

    static bool canSendText();
    static void setCanSendText(bool canSend);
    // Every message the member sent, oldest first.
    static const std::vector<SentMessage>& sentMessages();
    static void clearSentMessages();

    std::weak_ptr<MessageComposeViewControllerDelegate> messageComposeDelegate;
    const std::vector<std::string>& recipients() const { return recipients_; }
    void setRecipients(std::vector<std::string> recipients) { recipients_ = std::move(recipients); }
    const std::string& body() const { return body_; }
    void setBody(std::string body) { body_ = std::move(body); }

    const std::shared_ptr<Button>& sendButton() const { return sendButton_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }
    // As the member's Send or Cancel: a sent message is recorded, then the delegate hears it.
    void finishWithResult(MessageComposeResult result);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::vector<std::string> recipients_;
    std::string body_;
    std::shared_ptr<Label> recipientsLabel_;
    std::shared_ptr<Label> bodyLabel_;
    std::shared_ptr<Button> sendButton_;
    std::shared_ptr<Button> cancelButton_;
};

} // namespace platform
