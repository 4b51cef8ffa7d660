/*
 * Drives the mail composer as a user would, from a mail link to the alert that tells how sending
 * went. A test presents a composer in a real window, types through the first responder and taps
 * its buttons with synthetic touches. Send hands the mail to an outbox the fixture installs, which
 * only stores the mail and its completion; the test then plays the server by calling answer.
 * Outbox and sent mails are static, so the fixture sets them up anew for each test.
 */
#include "Platform/Foundation/URL.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/MailComposeViewController.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::MailComposeViewController;
using platform::URL;

namespace {

class MailComposerTest : public testing::Test {
protected:
    MailComposerTest() {
        MailComposeViewController::clearSentMails();
        // The outbox callback is static state but captures this fixture, so the destructor has to
        // take it out again.
        MailComposeViewController::setOutbox(
            [this](const MailComposeViewController::Mail& mail,
                   MailComposeViewController::OutboxCompletion completion) {
                outbox.push_back(mail);
                pending.push_back(std::move(completion));
            });
        // Window and root are declared further down with default initialisers, so both exist
        // before this constructor's body runs.
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    ~MailComposerTest() override {
        MailComposeViewController::setOutbox(nullptr);
        window->setHidden(true);
    }
    // Returns null when the link makes no composer. The link itself must parse, as the result is
    // dereferenced unchecked.
    std::shared_ptr<MailComposeViewController> present(const std::string& link) {
        auto composer = MailComposeViewController::composerWithMailtoURL(*URL::parse(link));
        if (!composer) return nullptr;
        composer->addAttachmentFileName("qv_log.zip");
        root->presentViewController(composer, false);
        // Layout is forced here so that the buttons have their frames before a test taps them.
        window->layoutIfNeeded();
        return composer;
    }
    // Tells whether the touch reached the view, and runs what the tap queued before the test looks
    // at the result.
    bool tap(const std::shared_ptr<platform::View>& view) {
        const bool tapped = finger.tapView(view);
        qvtest::runMainQueueUntilEmpty();
        return tapped;
    }
    // The outbox answers the mail it holds.
    void answer(std::optional<std::string> problem) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(pending.empty());
        // The completion is taken off the list before it is called, so a call that leads to
        // another send can add to the list without harm. The oldest mail is answered first;
        // nullopt means accepted, a text is the reason for refusal.
        auto completion = std::move(pending.front());
        pending.erase(pending.begin());
        completion(std::move(problem));
        qvtest::runMainQueueUntilEmpty();
    }
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> texts;
        for (const auto& alert : platform::AlertController::presentedAlerts())
            texts.push_back(alert->title().value_or("") + ": " + alert->message().value_or(""));
        return texts;
    }
    void closeAlerts() {
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->dismissViewControllerAnimated(false);
        qvtest::runMainQueueUntilEmpty();
    }

    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::ViewController> root = std::make_shared<platform::ViewController>();
    platform::TouchSynthesizer finger;
    std::vector<MailComposeViewController::Mail> outbox;
    // Completions are added in step with the mails, but only this list shrinks: the outbox keeps
    // each attempt, answered or not.
    std::vector<MailComposeViewController::OutboxCompletion> pending;
};

} // namespace

// A mail link fills the composer: its address, its decoded subject and body; attachments show by
// name. Any other link makes none.
TEST_F(MailComposerTest, AMailLinkFillsTheComposer) {
    auto composer =
        present("mailto:support@site.example?subject=App%20Feedback&body=%0A%0AVersion%3A%201");
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->mail().toRecipients, std::vector<std::string>{"support@site.example"});
    EXPECT_EQ(composer->recipientsLabel()->text(), "To: support@site.example");
    EXPECT_EQ(composer->subjectLabel()->text(), "Subject: App Feedback");
    EXPECT_EQ(composer->bodyView()->text(), "\n\nVersion: 1");
    EXPECT_EQ(composer->attachmentsLabel()->text(), "Attached: qv_log.zip");
    // These links go straight to the factory, as nothing is to be presented.
    for (const auto& link : {"https://site.example/", "tel:123"})
        EXPECT_FALSE(MailComposeViewController::composerWithMailtoURL(*URL::parse(link))) << link;
}

// The body takes the keyboard as the composer appears, its caret before the link's text: what the
// member types goes out with the mail. Sent, the composer closes and an alert says so; Cancel only
// closes it.
TEST_F(MailComposerTest, WhatIsTypedIsSentAndTheMemberIsToldSo) {
    auto composer = present("mailto:support@site.example?subject=First&body=%0AVersion%3A%201");
    ASSERT_TRUE(composer);
    qvtest::runMainQueueUntilEmpty();
    auto input = platform::TextInput::firstResponderInput();
    // The first responder comes as a TextInput, so it is cast to a View to compare it with the
    // body view.
    ASSERT_EQ(std::dynamic_pointer_cast<platform::View>(input), composer->bodyView());
    // Eight keys give "The feed"; the deletion after them leaves "The fee" in front of the link's
    // newline and text.
    for (const char* key : {"T", "h", "e", " ", "f", "e", "e", "d"})
        input->insertText(key);
    input->deleteBackward();
    ASSERT_TRUE(tap(composer->sendButton()));
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0].subject, "First");
    EXPECT_EQ(outbox[0].messageBody, "The fee\nVersion: 1");
    EXPECT_EQ(outbox[0].attachmentFileNames, std::vector<std::string>{"qv_log.zip"});
    EXPECT_FALSE(composer->sendButton()->isEnabled()) << "a second tap would send it twice";
    EXPECT_FALSE(composer->cancelButton()->isEnabled()) << "a refusal would find no composer";
    // Handing the mail to the outbox does not count as sent; only the answer below does.
    EXPECT_TRUE(MailComposeViewController::sentMails().empty());
    answer(std::nullopt);
    EXPECT_EQ(MailComposeViewController::sentMails().size(), 1u);
    // The alert may take further turns of the loop to appear, so the test waits for its text.
    ASSERT_TRUE(qvtest::runMainLoopUntilSeen(
        std::vector<std::string>{"Message Sent: Your message was sent."},
        [&] { return alertTexts(); }));
    EXPECT_NE(root->presentedViewController(), composer);
    closeAlerts();

    composer = present("mailto:support@site.example?subject=Second");
    ASSERT_TRUE(tap(composer->cancelButton()));
    // The one mail is still the first; Cancel adds none.
    EXPECT_EQ(outbox.size(), 1u);
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_TRUE(alertTexts().empty());
}

// A mail the outbox refuses stays in the composer, with what was written, and an alert says why;
// Send then tries again.
TEST_F(MailComposerTest, ARefusedMailSaysWhyAndKeepsWhatWasWritten) {
    auto composer = present("mailto:support@site.example?subject=Feedback");
    ASSERT_TRUE(composer);
    qvtest::runMainQueueUntilEmpty();
    auto input = platform::TextInput::firstResponderInput();
    ASSERT_TRUE(input);
    input->insertText("Keep me");
    ASSERT_TRUE(tap(composer->sendButton()));
    // The refusal's text must appear word for word as the alert's message.
    answer("The server could not be reached.");
    EXPECT_EQ(alertTexts(),
              std::vector<std::string>{"Message Not Sent: The server could not be reached."});
    EXPECT_EQ(root->presentedViewController(), composer);
    EXPECT_EQ(composer->bodyView()->text(), "Keep me");
    EXPECT_TRUE(composer->sendButton()->isEnabled());
    EXPECT_TRUE(MailComposeViewController::sentMails().empty());
    closeAlerts();

    ASSERT_TRUE(tap(composer->sendButton()));
    ASSERT_EQ(outbox.size(), 2u);
    EXPECT_EQ(outbox[1].messageBody, "Keep me");
    answer(std::nullopt);
    // Two attempts reached the outbox, but only the accepted one is listed as sent.
    EXPECT_EQ(MailComposeViewController::sentMails().size(), 1u);
    closeAlerts();
}
