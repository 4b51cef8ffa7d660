/*
 * Exercises alerts that get a window of their own: how the info alert is built, how showing one
 * places it above the application, and how a button tap or a hide call takes its window away
 * again. The fixture supplies a visible main window and a list that button handlers append to, so
 * a test can tell which handler ran and how often. Presenting and dismissing finish on the main
 * loop, so the tests run that loop until a condition holds before they check the outcome.
 */
#include "Classes/Presentation/Categories/QVDummyController.h"
#include "Classes/Presentation/Categories/UIAlertController+InfoAlert.h"
#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// Shows the alert and waits until it is fully on screen, as a member sees it before tapping.
void showAndWait(const std::shared_ptr<platform::AlertController>& alert) {
    AlertWindow::show(alert);
    EXPECT_TRUE(runMainLoopUntil([&] { return !alert->isBeingPresented(); }));
}

std::shared_ptr<platform::AlertController> infoAlert(const std::string& title,
                                                     std::vector<std::string>& tapped) {
    // The handler copies the title because it runs at a later tap, when the string behind the
    // reference may be gone. The list is held by reference and so must outlive the alert.
    return InfoAlert::infoAlertControllerWithTitleMessageOkButtonTitleHandler(
        title, "Message", "OK", [&tapped, title](const auto&) { tapped.push_back(title); });
}

class AlertWindowTest : public testing::Test {
protected:
    AlertWindowTest() {
        mainWindow->setRootViewController(std::make_shared<platform::ViewController>());
        mainWindow->makeKeyAndVisible();
    }
    ~AlertWindowTest() override {
        // Waits until no alert is presented, since that list is shared by the whole process and a
        // leftover alert would reach the next test. The members are still alive here, so a late
        // handler can still write to the list.
        mainWindow->setHidden(true);
        runMainLoopUntil([] { return platform::AlertController::presentedAlerts().empty(); });
    }

    std::vector<std::string> tapped;
    std::shared_ptr<platform::Window> mainWindow = std::make_shared<platform::Window>();
};

TEST_F(AlertWindowTest, TheInfoAlertHasOneCancelButtonThatRunsItsHandler) {
    auto alert = infoAlert("Saved", tapped);
    EXPECT_EQ(alert->title(), "Saved");
    EXPECT_EQ(alert->message(), "Message");
    EXPECT_EQ(alert->preferredStyle(), platform::AlertControllerStyle::Alert);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "OK");
    EXPECT_EQ(alert->actions()[0]->style(), platform::AlertActionStyle::Cancel);
    EXPECT_FALSE(AlertWindow::alertWindow(*alert)) << "returned, not shown";

    // With no title, message or handler, the tap must still be accepted and the window must still
    // go away.
    auto silent = InfoAlert::infoAlertControllerWithTitleMessageOkButtonTitleHandler(
        std::nullopt, std::nullopt, "OK", nullptr);
    showAndWait(silent);
    EXPECT_TRUE(silent->tapActionWithTitle("OK"));
    EXPECT_TRUE(runMainLoopUntil([&] { return !AlertWindow::alertWindow(*silent); }));
}

TEST_F(AlertWindowTest, AnAlertGetsAWindowOfItsOwnAboveTheApplication) {
    // A modal screen on top of the main window keeps its place beneath the alert.
    auto modal = std::make_shared<platform::ViewController>();
    mainWindow->rootViewController()->presentViewController(modal, false);
    auto alert = infoAlert("Saved", tapped);
    showAndWait(alert);

    auto window = AlertWindow::alertWindow(*alert);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowLevel(), platform::Window::kLevelAlert);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(platform::WindowStack::shared().windows().back(), window);
    auto root = std::dynamic_pointer_cast<QVDummyController>(window->rootViewController());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->supportedInterfaceOrientations(), platform::InterfaceOrientationMask::Portrait);
    EXPECT_TRUE(root->shouldAutorotate());
    EXPECT_EQ(root->presentedViewController(), alert);
    EXPECT_EQ(mainWindow->rootViewController()->presentedViewController(), modal);

    // The local strong pointer has to go first. While it was held the weak one could never expire,
    // and the wait below would fail even if everything else had let go of the window.
    std::weak_ptr<platform::Window> released = window;
    window.reset();
    EXPECT_TRUE(alert->tapActionWithTitle("OK"));
    ASSERT_TRUE(runMainLoopUntil([&] { return released.expired(); }));
    // One entry means that the handler ran exactly once.
    EXPECT_EQ(tapped, std::vector<std::string>{"Saved"});
    EXPECT_FALSE(AlertWindow::alertWindow(*alert));
    EXPECT_EQ(mainWindow->rootViewController()->presentedViewController(), modal);
}

TEST_F(AlertWindowTest, TwoAlertsEachHaveAWindowAndHideOnlyTheirOwn) {
    auto first = infoAlert("First", tapped);
    auto second = infoAlert("Second", tapped);
    showAndWait(first);
    showAndWait(second);
    // Holding both windows keeps the first one alive after its alert has let go of it, so its
    // hidden state can still be read.
    auto firstWindow = AlertWindow::alertWindow(*first);
    auto secondWindow = AlertWindow::alertWindow(*second);
    ASSERT_TRUE(firstWindow && secondWindow);
    EXPECT_NE(firstWindow, secondWindow);

    // The older alert is hidden while the newer one is still up, so the lookup has to go by alert
    // and not by whichever window is in front.
    AlertWindow::hide(first);
    ASSERT_TRUE(runMainLoopUntil([&] { return !AlertWindow::alertWindow(*first); }));
    EXPECT_TRUE(firstWindow->isHidden());
    EXPECT_EQ(AlertWindow::alertWindow(*second), secondWindow);
    EXPECT_FALSE(secondWindow->isHidden());
    EXPECT_TRUE(tapped.empty()) << "hiding taps no button";

    AlertWindow::hide(second);
    EXPECT_TRUE(runMainLoopUntil([&] { return !AlertWindow::alertWindow(*second); }));
}

} // namespace
} // namespace qvtest
