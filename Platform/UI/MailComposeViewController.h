#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/ViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Button;
class Label;

// The mail composer a mail link opens: recipients, subject, body and the names of the attached
// files, with "Send" and "Cancel". Sent mail is recorded and handed to the outbox the application
// installs (none by default); nothing else leaves the process. A device hands it to the mail app
// and its account's server.
class MailComposeViewController : public ViewController {
public:
    struct Mail {
        std::vector<std::string> toRecipients;
        std::string subject;
        std::string messageBody;
        std::vector<std::string> attachmentFileNames;
    };
    using Outbox = std::function<void(const Mail&)>;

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
    const std::shared_ptr<Label>& bodyLabel() const { return bodyLabel_; }
    const std::shared_ptr<Label>& attachmentsLabel() const { return attachmentsLabel_; }
    // As the member's taps: a sent mail goes to the outbox; either closes the composer.
    void send();
    void cancel();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    Mail mail_;
    bool finished_ = false;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> recipientsLabel_;
    std::shared_ptr<Label> subjectLabel_;
    std::shared_ptr<Label> bodyLabel_;
    std::shared_ptr<Label> attachmentsLabel_;
    std::vector<std::shared_ptr<View>> separators_;
    std::shared_ptr<Button> sendButton_;
    std::shared_ptr<Button> cancelButton_;
};

} // namespace platform
