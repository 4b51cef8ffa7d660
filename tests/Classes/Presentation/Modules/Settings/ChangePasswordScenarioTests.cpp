/*
 * Drives the change-password screen from the settings tab with typed keys and taps, and checks
 * when its button is enabled, what a refusal shows and what a success leaves in the request log. A
 * test starts with openChangePassword, which fills the shared screen pointer that the later steps
 * read. Then enter replaces field texts, and closed and alert tell how the attempt ended.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Requests/QVRequest+Timings.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewController.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/NavigationController.h"
#include "Server/Core/SampleServer.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The last test's change succeeds with this as the old password, so it must match what the sample
// server holds for the signed-in member.
constexpr const char* kSamplePassword = "Harbor-Lantern-47";

class ChangePasswordScenarioTest : public settingstest::SettingsFixture {
protected:
    // Returns null if a step fails, so callers assert the result before they touch screen.
    std::shared_ptr<QVChangePasswordViewController> openChangePassword() {
        auto account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
        if (!account || !tapRowTitled(account->tableView(), "Change password")) return nullptr;
        // The screen is presented inside a navigation controller of its own, so that container is
        // cast first and the screen is taken from its top.
        auto presented = std::dynamic_pointer_cast<platform::NavigationController>(
            topController()->presentedViewController());
        screen = presented ? std::dynamic_pointer_cast<QVChangePasswordViewController>(
                                 presented->topViewController())
                           : nullptr;
        return screen;
    }
    // Replaces a field's text by typing, one key at a time.
    void enter(const std::shared_ptr<QVTextField>& field, const std::string& text) {
        // A fatal assertion here leaves enter alone, not the calling test.
        ASSERT_TRUE(field->becomeFirstResponder());
        while (!field->text().empty())
            field->deleteBackward();
        // Work queued by the deletions runs before the new text is typed. With an empty text the
        // call just clears the field.
        presentationtest::drainMainQueue();
        type(field, text);
    }
    // Also true when nothing was ever presented, so it means something only after a successful
    // openChangePassword.
    bool closed() { return !topController()->presentedViewController(); }
    std::shared_ptr<platform::AlertController> alert() {
        auto alerts = platform::AlertController::presentedAlerts();
        return alerts.empty() ? nullptr : alerts.back();
    }

    std::shared_ptr<QVChangePasswordViewController> screen;
};

TEST_F(ChangePasswordScenarioTest, ChangeIsEnabledOnlyForANewPasswordThatPassesTheRule) {
    ASSERT_TRUE(openChangePassword());
    EXPECT_FALSE(screen->changeButton()->isEnabled());
    EXPECT_TRUE(screen->oldPasswordField()->isSecureTextEntry());
    EXPECT_TRUE(screen->newPasswordField()->isSecureTextEntry());
    enter(screen->newPasswordField(), "Abcdefgh");
    EXPECT_FALSE(screen->changeButton()->isEnabled()) << "the current password is still untyped";
    enter(screen->oldPasswordField(), kSamplePassword);
    struct Case {
        const char* changed;
        bool enabled;
    };
    // Seven letters fail and eight pass. A space or an accented letter fails at sufficient length,
    // while ASCII punctuation and a text of 34 characters pass.
    for (const Case& c : {Case{"Abcdefg", false}, Case{"Abcdefgh", true}, Case{"Abcd efgh", false},
                          Case{"Abcdéfgh", false}, Case{"A1!@#$%^&*()_-", true},
                          Case{"Abcdefgh-and-far-longer-than-eight", true}}) {
        SCOPED_TRACE(c.changed);
        enter(screen->newPasswordField(), c.changed);
        EXPECT_EQ(screen->changeButton()->isEnabled(), c.enabled);
    }
    // An old password under an older rule can still be replaced.
    enter(screen->oldPasswordField(), "old pass");
    // The new field still holds the last, valid case. "old pass" has a space and would fail as a
    // new password, so the old field just has to be non-empty.
    EXPECT_TRUE(screen->changeButton()->isEnabled());
    enter(screen->oldPasswordField(), "");
    EXPECT_FALSE(screen->changeButton()->isEnabled());
}

TEST_F(ChangePasswordScenarioTest, AWrongCurrentPasswordShowsTheServersMessage) {
    ASSERT_TRUE(openChangePassword());
    enter(screen->oldPasswordField(), "wrong password");
    enter(screen->newPasswordField(), "Fresh-Lantern-48");
    ASSERT_TRUE(tap(screen->changeButton()));
    // The refusal comes back from the server later, so the alert is awaited rather than read at
    // once.
    ASSERT_TRUE(waitFor([&] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->message(), "The current password is wrong.");
    presentationtest::closePresentedAlerts();
    EXPECT_FALSE(closed());
    EXPECT_FALSE(screen->changeButton()->isHidden());
    EXPECT_EQ(screen->newPasswordField()->text(), "Fresh-Lantern-48")
        << "the fields keep their texts";
}

TEST_F(ChangePasswordScenarioTest, ReturnTwiceChangesOnceAndTheLogHoldsNoSecret) {
    // The request log as the application keeps it, for this test's server.
    const auto documents = folder / "Documents";
    std::filesystem::create_directories(documents);
    auto logger = std::make_shared<QVLogger>(documents);
    // Set up before the screen opens and kept until the end of the test, so the password request
    // falls within its life.
    QVRequestTimings timings(logger, sampleServer->apiBaseURL());
    ASSERT_TRUE(openChangePassword());
    const std::string token = services->sessionStorage()->session()->token.value_or("");
    // Searching for an empty string finds it at position 0, which would report a leaked secret
    // below.
    ASSERT_FALSE(token.empty());
    enter(screen->oldPasswordField(), kSamplePassword);
    enter(screen->newPasswordField(), "Fresh-Lantern-48");
    ASSERT_TRUE(screen->changeButton()->isEnabled());
    auto field = screen->newPasswordField();
    ASSERT_TRUE(field->becomeFirstResponder());
    field->insertText("\n");
    // The result is not asserted, because the first Return may already have changed the focus. No
    // wait stands between the two Returns, so the second comes before the test has let an answer
    // in.
    field->becomeFirstResponder();
    field->insertText("\n");
    ASSERT_TRUE(waitFor([&] { return closed(); })) << "the screen closes on success";
    presentationtest::drainMainQueue();
    EXPECT_FALSE(alert()) << "a second post would have been refused with the old password";

    std::optional<std::string> log;
    // The file is read again until the request's path turns up; an unreadable file counts as not
    // yet. The text that matched is the one searched for secrets.
    ASSERT_TRUE(waitFor([&] {
        log = platform::FileManager::readAll(logger->filePath());
        return log && log->find("settings/password/") != std::string::npos;
    })) << "the change was logged";
    for (const std::string& secret :
         {std::string(kSamplePassword), std::string("Fresh-Lantern-48"), token})
        EXPECT_EQ(log->find(secret), std::string::npos) << "the log holds a secret";
}

} // namespace
