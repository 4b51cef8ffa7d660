#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Button;
class Label;
class TextView;

// The mail composer a mail link opens: recipients, subject, an editable body and the names of the
// attached files, with "Send" and "Cancel". The body takes the keyboard when the composer appears,
// its caret before the text the link gave. Sent mail is handed to the outbox the application
// installs (none by default: it is taken at once) and recorded once the outbox took it; nothing
// else leaves the process. Send waits for the outbox's answer: taken, the composer closes and an
// alert says the message was sent; refused, an alert says why and the composer keeps what was
// written. A device hands the mail to the mail app and its account's server.
class MailComposeViewController : public ViewController {
public:
    struct Mail {
        std::vector<std::string> toRecipients;
        std::string subject;
        std::string messageBody;
        std::vector<std::string> attachmentFileNames;
    };
    // The outbox answers once, on the main queue: no problem, or why the mail was not taken.
    using OutboxCompletion = std::function<void(std::optional<std::string> problem)>;
    using Outbox = std::function<void(const Mail&, OutboxCompletion completion)>;

    static void setOutbox(Outbox outbox);
    // Every mail the member sent, oldest first.
    static const std::vector<Mail>& sentMails();
    static void clearSentMails();
    // A composer filled from a "mailto:" link (its address, subject and body); none for any other
    // link.
    static std::shared_ptr<MailComposeViewController> composerWithMailtoURL(const URL& url);

    const Mail& mail() const { return mail_; }
    void setToRecipients(std::vector<std::string> recipients) {
        mail_.toRecipients = std::move(recipients);
    }
    void setSubject(std::string subject) { mail_.subject = std::move(subject); }
    void setMessageBody(std::string body) { mail_.messageBody = std::move(body); }
    void addAttachmentFileName(std::string fileName) {
        mail_.attachmentFileNames.push_back(std::move(fileName));
    }

    const std::shared_ptr<Button>& sendButton() const { return sendButton_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<Label>& recipientsLabel() const { return recipientsLabel_; }
    const std::shared_ptr<Label>& subjectLabel() const { return subjectLabel_; }
    const std::shared_ptr<TextView>& bodyView() const { return bodyView_; }
    const std::shared_ptr<Label>& attachmentsLabel() const { return attachmentsLabel_; }
    // As the member's taps: a sent mail goes to the outbox; either closes the composer.
    void send();
    void cancel();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setSending(bool sending);
    void didSend(const std::optional<std::string>& problem);
    void showAlert(const std::shared_ptr<ViewController>& presenter, const std::string& title,
                   const std::string& message);

    Mail mail_;
    bool finished_ = false;
    bool sending_ = false;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> recipientsLabel_;
    std::shared_ptr<Label> subjectLabel_;
    std::shared_ptr<TextView> bodyView_;
    std::shared_ptr<Label> attachmentsLabel_;
    std::vector<std::shared_ptr<View>> separators_;
    std::shared_ptr<Button> sendButton_;
    std::shared_ptr<Button> cancelButton_;
};

} // namespace platform
