/*
 * Shows an editable mail, hands it to a process-wide outbox and records it once taken. A composer
 * is filled through its setters or from a link, viewDidLoad copies that into the views, and send()
 * reads the edited body back before passing the mail on. Each answer arrives in didSend(), which
 * either reopens the composer for another try or records the mail and dismisses. Two flags guard
 * this path: sending_ while an answer is awaited, finished_ once the composer has been sent or
 * cancelled. The outbox and the sent list are shared by all composers.
 */
#include "Platform/UI/MailComposeViewController.h"

#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextView.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kComposerBarTop = 20;
constexpr double kComposerBarHeight = 44;
constexpr double kComposerFieldHeight = 44;
constexpr double kComposerSideMargin = 16;
constexpr Color kComposerTint = Color::fromRGB(0, 0.478, 1);

struct MailRecord {
    MailComposeViewController::Outbox outbox;
    std::vector<MailComposeViewController::Mail> sent;
};

// Built on first use and kept until the process ends, so the reference sentMails() returns stays
// valid, though its contents change with later sends and clearSentMails().
MailRecord& mailRecord() {
    static MailRecord shared;
    return shared;
}

// Puts the separator before each text but the first: "a" and "b" give "a, b", and an empty list
// gives an empty string.
std::string joinedNames(const std::vector<std::string>& texts) {
    std::string result;
    for (const auto& text : texts)
        result += (result.empty() ? "" : ", ") + text;
    return result;
}

std::shared_ptr<Label> composerLabel(double size = 15) {
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFontOfSize(size));
    return label;
}

} // namespace

void MailComposeViewController::setOutbox(Outbox outbox) {
    mailRecord().outbox = std::move(outbox);
}

const std::vector<MailComposeViewController::Mail>& MailComposeViewController::sentMails() {
    return mailRecord().sent;
}

void MailComposeViewController::clearSentMails() {
    mailRecord().sent.clear();
}

std::shared_ptr<MailComposeViewController>
MailComposeViewController::composerWithMailtoURL(const URL& url) {
    // The scheme is compared in lower case, so "MAILTO:" is accepted too. Callers must be ready
    // for null on any other scheme.
    if (lowercasedASCII(url.scheme()) != "mailto") return nullptr;
    auto composer = std::make_shared<MailComposeViewController>();
    const std::string to = url.path();
    if (!to.empty()) composer->setToRecipients({to});
    // Names are matched without regard to ASCII case and unknown ones are ignored. If a name
    // occurs twice, the later value replaces the earlier one.
    for (const auto& [name, value] : url.queryItems()) {
        const std::string key = lowercasedASCII(name);
        if (key == "subject") composer->setSubject(value);
        if (key == "body") composer->setMessageBody(value);
    }
    return composer;
}

void MailComposeViewController::send() {
    if (finished_ || sending_) return;
    // After loading, the text view holds the current body and mail_ only the older copy. Before
    // loading there is no view, and the body that was set is sent as it is.
    if (bodyView_) mail_.messageBody = bodyView_->text();
    // A copy, so the function being called stays alive even if setOutbox() replaces the shared one
    // during the call.
    const auto outbox = mailRecord().outbox;
    if (!outbox) {
        didSend(std::nullopt);
        return;
    }
    // Must come before the call: an outbox may answer at once, and didSend() would then clear the
    // flag before it was set, leaving the composer locked.
    setSending(true);
    std::weak_ptr<MailComposeViewController> weak =
        std::static_pointer_cast<MailComposeViewController>(shared_from_this());
    // The outbox may keep the completion for long; it holds the composer weakly, and an answer
    // that comes after the composer is gone does nothing.
    outbox(mail_, [weak](std::optional<std::string> problem) {
        if (auto composer = weak.lock()) composer->didSend(problem);
    });
}

// While the outbox has the mail, neither button answers: what was written is either taken or
// still here to send again.
void MailComposeViewController::setSending(bool sending) {
    sending_ = sending;
    // The buttons and the title are null until viewDidLoad has made them, and send() can be called
    // earlier than that.
    for (const auto& button : {sendButton_, cancelButton_})
        if (button) button->setEnabled(!sending);
    if (titleLabel_)
        titleLabel_->setText(sending ? "Sending…"
                                     : (mail_.subject.empty() ? "New Message" : mail_.subject));
}

void MailComposeViewController::didSend(const std::optional<std::string>& problem) {
    // Unlocks first for both outcomes. After a refusal finished_ is still false, so the same
    // composer can send again.
    setSending(false);
    if (problem) {
        showAlert(std::static_pointer_cast<ViewController>(shared_from_this()), "Message Not Sent",
                  *problem);
        return;
    }
    finished_ = true;
    mailRecord().sent.push_back(mail_);
    // Read before the dismissal starts, so the completion does not depend on the composer still
    // being linked to its presenter. The success alert has to come from the presenter, as the
    // composer is closing.
    auto presenter = presentingViewController();
    std::weak_ptr<MailComposeViewController> weak =
        std::static_pointer_cast<MailComposeViewController>(shared_from_this());
    dismissViewControllerAnimated(true, [weak, presenter] {
        if (auto composer = weak.lock(); composer && presenter)
            composer->showAlert(presenter, "Message Sent", "Your message was sent.");
    });
}

void MailComposeViewController::showAlert(const std::shared_ptr<ViewController>& presenter,
                                          const std::string& title, const std::string& message) {
    auto alert =
        AlertController::alertControllerWithTitle(title, message, AlertControllerStyle::Alert);
    alert->addAction(AlertAction::actionWithTitle("OK", AlertActionStyle::Cancel));
    presenter->presentViewController(alert, true);
}

void MailComposeViewController::cancel() {
    if (finished_ || sending_) return;
    // Set before dismissing, so a second tap during the animation does nothing and viewDidAppear
    // no longer takes the keyboard.
    finished_ = true;
    dismissViewControllerAnimated(true);
}

void MailComposeViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::whiteColor());
    titleLabel_ = composerLabel(17);
    titleLabel_->setFont(Font::systemFontOfSize(17, FontWeight::Semibold));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    // Called here for the title alone, which becomes the subject or "New Message"; the buttons do
    // not exist yet.
    setSending(false);
    recipientsLabel_ = composerLabel();
    recipientsLabel_->setText("To: " + joinedNames(mail_.toRecipients));
    subjectLabel_ = composerLabel();
    subjectLabel_->setText("Subject: " + mail_.subject);
    bodyView_ = std::make_shared<TextView>();
    bodyView_->setFont(Font::systemFontOfSize(15));
    bodyView_->setText(mail_.messageBody);
    attachmentsLabel_ = composerLabel(13);
    attachmentsLabel_->setTextColor(Color::grayColor());
    attachmentsLabel_->setNumberOfLines(0);
    if (!mail_.attachmentFileNames.empty())
        attachmentsLabel_->setText("Attached: " + joinedNames(mail_.attachmentFileNames));
    attachmentsLabel_->setHidden(mail_.attachmentFileNames.empty());

    std::weak_ptr<MailComposeViewController> weak =
        std::static_pointer_cast<MailComposeViewController>(shared_from_this());
    // This helper captures by reference because it runs only inside viewDidLoad. The tap handler
    // it installs outlives the method, so that one copies the weak pointer and the action. A
    // strong pointer there would form a cycle, since the composer owns its buttons.
    auto barButton = [&](const std::string& title, bool bold,
                         void (MailComposeViewController::*action)()) {
        auto button = std::make_shared<Button>(Button::Type::Custom);
        button->setTitle(title, ControlState::Normal);
        button->setTitleColor(kComposerTint, ControlState::Normal);
        button->titleLabel()->setFont(bold ? Font::boldSystemFontOfSize(17)
                                           : Font::systemFontOfSize(17));
        button->addTarget(
            nullptr, title,
            [weak, action](const std::shared_ptr<Control>&) {
                if (auto composer = weak.lock()) ((*composer).*action)();
            },
            ControlEvents::TouchUpInside);
        return button;
    };
    cancelButton_ = barButton("Cancel", false, &MailComposeViewController::cancel);
    sendButton_ = barButton("Send", true, &MailComposeViewController::send);
    for (int line = 0; line < 3; ++line) {
        auto separator = std::make_shared<View>();
        separator->setBackgroundColor(Color::fromWhite(0.8));
        separators_.push_back(separator);
        view()->addSubview(separator);
    }
    for (const auto& subview : std::vector<std::shared_ptr<View>>{
             titleLabel_, cancelButton_, sendButton_, recipientsLabel_, subjectLabel_,
             attachmentsLabel_, bodyView_})
        view()->addSubview(subview);
}

// Stacks the rows downward through a running top: the bar ends at 20 + 44 = 64, the recipients
// start there, the subject at 108, and the last separator lies at 152. The views are used without
// null checks, so viewDidLoad must have run.
void MailComposeViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const Size size = view()->bounds().size;
    const double width = size.width - 2 * kComposerSideMargin;
    cancelButton_->setFrame({8, kComposerBarTop, 72, kComposerBarHeight});
    sendButton_->setFrame({size.width - 72, kComposerBarTop, 64, kComposerBarHeight});
    titleLabel_->setFrame({88, kComposerBarTop, size.width - 168, kComposerBarHeight});
    double top = kComposerBarTop + kComposerBarHeight;
    separators_[0]->setFrame({0, top, size.width, 0.5});
    recipientsLabel_->setFrame({kComposerSideMargin, top, width, kComposerFieldHeight});
    top += kComposerFieldHeight;
    separators_[1]->setFrame({kComposerSideMargin, top, size.width - kComposerSideMargin, 0.5});
    subjectLabel_->setFrame({kComposerSideMargin, top, width, kComposerFieldHeight});
    top += kComposerFieldHeight;
    separators_[2]->setFrame({kComposerSideMargin, top, size.width - kComposerSideMargin, 0.5});
    top += 12;
    // The label is hidden when there are no attachments, and then takes no room: the body starts
    // at 164. A label 16 high moves it to 164 + 16 + 12 = 192.
    if (!attachmentsLabel_->isHidden()) {
        const Size attachments = attachmentsLabel_->sizeThatFits({width, size.height});
        attachmentsLabel_->setFrame({kComposerSideMargin, top, width, attachments.height});
        top += attachments.height + 12;
    }
    // The body gets what height is left, held at zero when the view is too short for the rows
    // above.
    bodyView_->setFrame({kComposerSideMargin, top, width, std::max(0.0, size.height - top)});
}

void MailComposeViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // The view can appear more than once. If the body already has the keyboard, the caret stays
    // where the member put it.
    if (finished_ || bodyView_->isFirstResponder()) return;
    bodyView_->becomeFirstResponder();
    bodyView_->setSelectedRange({0, 0});
}

} // namespace platform
