#include "Platform/Foundation/URL.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/MailComposeViewController.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/support/InkContrast.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::MailComposeViewController;
using platform::URL;

namespace {

class MailComposerTest : public testing::Test {
protected:
    MailComposerTest() {
        MailComposeViewController::clearSentMails();
        MailComposeViewController::setOutbox(
            [this](const MailComposeViewController::Mail& mail) { outbox.push_back(mail); });
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    ~MailComposerTest() override {
        MailComposeViewController::setOutbox(nullptr);
        window->setHidden(true);
    }
    std::shared_ptr<MailComposeViewController> present(const std::string& link) {
        auto composer = MailComposeViewController::composerWithMailtoURL(*URL::parse(link));
        if (!composer) return nullptr;
        composer->addAttachmentFileName("qv_log.zip");
        root->presentViewController(composer, false);
        window->layoutIfNeeded();
        return composer;
    }
    bool tap(const std::shared_ptr<platform::View>& view) {
        const bool tapped = finger.tapView(view);
        qvtest::runMainLoopUntil([this] { return !root->presentedViewController(); });
        return tapped;
    }

    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::ViewController> root = std::make_shared<platform::ViewController>();
    platform::TouchSynthesizer finger;
    std::vector<MailComposeViewController::Mail> outbox;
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
    EXPECT_EQ(composer->bodyLabel()->text(), "\n\nVersion: 1");
    EXPECT_EQ(composer->attachmentsLabel()->text(), "Attached: qv_log.zip");
    for (const auto& link : {"https://site.example/", "tel:123"})
        EXPECT_FALSE(MailComposeViewController::composerWithMailtoURL(*URL::parse(link))) << link;
}

// Send hands the mail to the outbox and closes the composer; Cancel only closes it.
TEST_F(MailComposerTest, SendGoesToTheOutboxAndCancelDropsTheMail) {
    auto composer = present("mailto:support@site.example?subject=First");
    ASSERT_TRUE(tap(composer->sendButton()));
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0].subject, "First");
    EXPECT_EQ(outbox[0].attachmentFileNames, std::vector<std::string>{"qv_log.zip"});
    EXPECT_EQ(MailComposeViewController::sentMails().size(), 1u);
    EXPECT_FALSE(root->presentedViewController());

    composer = present("mailto:support@site.example?subject=Second");
    ASSERT_TRUE(tap(composer->cancelButton()));
    EXPECT_EQ(outbox.size(), 1u);
    EXPECT_FALSE(root->presentedViewController());
}

// Cancel and Send, the ways out, read as buttons: tinted, and standing out from their bar.
TEST_F(MailComposerTest, CancelAndSendReadAsButtons) {
    auto composer = present("mailto:support@site.example?subject=Logs");
    ASSERT_TRUE(composer);
    for (const auto& button : {composer->cancelButton(), composer->sendButton()}) {
        SCOPED_TRACE(button->currentTitle().value_or(""));
        EXPECT_TRUE(qvtest::isTinted(button->currentTitleColor()));
        EXPECT_GE(qvtest::contrastRatio(button->currentTitleColor(), qvtest::groundBehind(button)),
                  3);
    }
}
