/*
 * Presents alerts and action sheets from a separate window at the alert level and checks them
 * through the list of presented alerts, the screen dump and a journal. The alert, its action
 * handlers and the window's root controller share that journal, so the order of its lines shows
 * what ran first. Where a presentation is animated, the main loop has to run before the alert
 * accepts taps.
 */
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/UI/ControllerJournal.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>

using platform::AlertAction;
using platform::AlertActionStyle;
using platform::AlertController;
using platform::AlertControllerStyle;
using platform::Window;
using uitest::Journal;
using uitest::RecordingController;

namespace {

// An alert that writes its disappearance into the journal, as the alert-window helper hooks it.
class JournalingAlert : public AlertController {
public:
    explicit JournalingAlert(Journal& journal) : journal_(journal) {}
    void viewDidDisappear(bool) override { journal_.push_back("alert.didDisappear"); }

private:
    Journal& journal_;
};

// The pattern of the application's own alerts: a window of their own at the alert level.
class AlertTest : public testing::Test {
protected:
    void SetUp() override {
        alert = std::make_shared<JournalingAlert>(journal);
        alert->setTitle("Forgot password?");
        alert->setMessage("Reset your password?");
        alert->addAction(AlertAction::actionWithTitle("Cancel", AlertActionStyle::Cancel,
                                                      [this](const auto&) { log("cancel"); }));
        alert->addAction(AlertAction::actionWithTitle("Reset", AlertActionStyle::Default,
                                                      [this](const auto&) { log("reset"); }));
        alertWindow->setWindowLevel(Window::kLevelAlert);
        alertWindow->setRootViewController(std::make_shared<RecordingController>("dummy", journal));
        alertWindow->makeKeyAndVisible();
        // Drops whatever the root controller logged while its window came up, so that each test
        // starts from an empty journal.
        journal.clear();
    }
    // Drains the main queue while the fixture still exists, since the action handlers capture it.
    void TearDown() override { EXPECT_TRUE(qvtest::runMainQueueUntilEmpty()); }

    void log(const std::string& line) { journal.push_back(line); }

    // Declared before the alert and so destroyed after it, because the alert keeps a reference to
    // the journal.
    Journal journal;
    std::shared_ptr<JournalingAlert> alert;
    std::shared_ptr<Window> alertWindow = std::make_shared<Window>();
};

} // namespace

TEST_F(AlertTest, PresentedAlertsAreFoundAndDumped) {
    EXPECT_TRUE(AlertController::presentedAlerts().empty());
    alertWindow->rootViewController()->presentViewController(alert, true);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !alert->isBeingPresented(); }));

    const auto alerts = AlertController::presentedAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], alert);
    // The root controller writes to the same journal, so an empty one shows that it logged no
    // disappearance.
    EXPECT_EQ(journal, Journal{}) << "the presenter stays on screen under an alert";
    const std::string dump = platform::ScreenDump::dump();
    // Only the Cancel style is marked in the action list; the default style of Reset prints the
    // bare title.
    EXPECT_NE(dump.find("AlertView (0,0,375,667) vc=JournalingAlert title=\"Forgot password?\" "
                        "alert message=\"Reset your password?\" "
                        "actions=[\"Cancel\" (cancel), \"Reset\"]"),
              std::string::npos)
        << dump;
}

TEST_F(AlertTest, TappedActionRunsItsHandlerAfterTheDismissal) {
    alertWindow->rootViewController()->presentViewController(alert, true);
    EXPECT_FALSE(alert->tapActionWithTitle("Reset")) << "still coming up";
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !alert->isBeingPresented(); }));
    EXPECT_EQ(journal, Journal{});
    EXPECT_FALSE(alert->tapActionWithTitle("Delete"));
    // An accepted tap only starts the dismissal. The journal is still empty two lines below, and
    // further taps are refused, so just one handler can run.
    EXPECT_TRUE(alert->tapActionWithTitle("Reset"));
    EXPECT_FALSE(alert->tapActionWithTitle("Cancel")) << "already going away";
    EXPECT_EQ(journal, Journal{});

    // Waits for both lines, the disappearance and the handler's, before comparing their order.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return journal.size() >= 2; }));
    EXPECT_EQ(journal, (Journal{"alert.didDisappear", "reset"}));
    EXPECT_TRUE(AlertController::presentedAlerts().empty());
    EXPECT_FALSE(alert->tapActionWithTitle("Reset"));
}

TEST_F(AlertTest, DisabledActionsCannotBeTapped) {
    // With neither title nor message, the dump goes straight from the style to the actions.
    auto sheet = AlertController::alertControllerWithTitle(std::nullopt, std::nullopt,
                                                           AlertControllerStyle::ActionSheet);
    auto change = AlertAction::actionWithTitle("Change phone number", AlertActionStyle::Default);
    change->setEnabled(false);
    sheet->addAction(change);
    alertWindow->rootViewController()->presentViewController(sheet, false);
    EXPECT_FALSE(sheet->tapActionWithTitle("Change phone number"));
    // A disabled action stays listed in the dump, marked as disabled, though it cannot be tapped.
    EXPECT_NE(platform::ScreenDump::dump().find("actionSheet actions=[\"Change phone number\" "
                                                "disabled]"),
              std::string::npos);
}

TEST_F(AlertTest, ASubclassDecidesItsOwnStyle) {
    // No style is passed in here, so "actionSheet" in the dump shows that the style is read
    // through the virtual method and a subclass can change it.
    struct AlwaysSheet : AlertController {
        AlertControllerStyle preferredStyle() const override {
            return AlertControllerStyle::ActionSheet;
        }
    };
    auto sheet = std::make_shared<AlwaysSheet>();
    sheet->setTitle("Share");
    alertWindow->rootViewController()->presentViewController(sheet, false);
    EXPECT_NE(platform::ScreenDump::dump().find("title=\"Share\" actionSheet"), std::string::npos)
        << platform::ScreenDump::dump();
    // Takes the sheet down without animation before the test ends, so it does not stay among the
    // presented alerts.
    sheet->dismissViewControllerAnimated(false);
}
