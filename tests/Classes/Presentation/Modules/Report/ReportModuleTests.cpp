/*
 * Checks what the report screen does with a typed reason: when it can be sent, what follows an
 * accepted or a refused report, and what Cancel does. The fixture opens the screen and hands it a
 * recording host. The tests type into the text view, fire the button's event and run the main loop
 * until the server, the host or an alert shows the outcome. Accepted and refused answers both come
 * with HTTP status 200, so the body alone tells them apart.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Report/Assembly/QVReportAssembly.h"
#include "Classes/Presentation/Modules/Report/Presenter/QVReportModuleInput.h"
#include "Classes/Presentation/Modules/Report/QVReportModuleOutput.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes during the call itself whether the report screen is still on top, because by the time a
// test looks, the screen may have closed. The fixture fills in navigation and screen after the
// push; without a navigation controller the flag stays false.
class ReportModuleHost final : public QVReportModuleOutput {
public:
    std::vector<std::shared_ptr<QVFeedObject>> reported;
    bool screenWasOpenWhenTold = false;
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<platform::ViewController> screen;

    void didReportObject(const std::shared_ptr<QVFeedObject>& object) override {
        reported.push_back(object);
        screenWasOpenWhenTold = navigation && navigation->topViewController() == screen;
    }
};

// The report screen pushed over a screen of the host, on the registry's opinion service against
// the loopback server.
class ReportModuleTest : public qvtest::ContentServicesTest {
protected:
    ReportModuleTest()
        : ContentServicesTest({platform::AssemblyClass::of<QVReportAssembly>()}),
          host(std::make_shared<ReportModuleHost>()), item(std::make_shared<QVFeedObject>()) {
        // The id turns up in the request path, /api/v1/data/n7/flag/, which the tests route on the
        // server.
        item->uniqueID = "n7";
        screen = container->assembly<QVReportAssembly>()->viewReportModule();
        auto input = std::dynamic_pointer_cast<QVReportModuleInput>(screen->moduleInput);
        // Object and output are handed over before the push, so they are in place when the screen
        // appears.
        input->configureModuleWithObject(item);
        input->setModuleOutput(host);
        // The plain controller at the bottom gives the report screen something to close back to.
        shown = std::make_unique<presentationtest::NavigationWindow>(
            std::make_shared<platform::ViewController>(),
            std::make_shared<QVNavigationController>());
        shown->navigation->pushViewController(screen, false);
        presentationtest::drainMainQueue();
        host->navigation = shown->navigation;
        host->screen = screen;
    }
    // Done in the destructor so that it also happens when an assertion ends a test early. The
    // refused report leaves its alert open.
    ~ReportModuleTest() override { presentationtest::closePresentedAlerts(); }

    void type(const std::string& text) { screen->textView->insertText(text); }

    std::shared_ptr<ReportModuleHost> host;
    std::shared_ptr<QVFeedObject> item;
    std::shared_ptr<QVReportViewController> screen;
    std::unique_ptr<presentationtest::NavigationWindow> shown;
};

} // namespace

// The reason is not trimmed: a single blank enables the button, and deleting it disables the
// button again. The title colour is taken while the button is still disabled, to be compared once
// it is enabled.
TEST_F(ReportModuleTest, OnlyAReasonOfAtLeastOneCharacterCanBeSent) {
    EXPECT_EQ(screen->navigationItem()->title(), "Reason for report");
    EXPECT_EQ(screen->titleLabel->text(), "Why are you issuing\nthis report?");
    EXPECT_EQ(screen->sendButton->titleForState(platform::ControlState::Normal), "SEND REPORT");
    EXPECT_TRUE(screen->textView->isFirstResponder());
    EXPECT_FALSE(screen->sendButton->isEnabled());
    const platform::Color disabled = screen->sendButton->titleLabel()->textColor();
    type(" ");
    EXPECT_TRUE(screen->sendButton->isEnabled()) << "blanks are a reason";
    EXPECT_NE(screen->sendButton->titleLabel()->textColor(), disabled)
        << "a disabled button looks disabled";
    screen->textView->deleteBackward();
    EXPECT_FALSE(screen->sendButton->isEnabled());
}

TEST_F(ReportModuleTest, AnAcceptedReportTellsTheHostThenCloses) {
    // The gate holds back the server's answer, so the state between sending and answering can be
    // examined.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    server.route("POST", "/api/v1/data/n7/flag/",
                 qvtest::LoopbackServer::Answer{200, ok({}), "application/json", {}, gate});
    type("Misleading headline");
    screen->sendButton->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_TRUE(screen->sendButton->isHidden());
    EXPECT_FALSE(screen->loaderView->isHidden());
    // Once the request has arrived, an empty list shows that the host is not told on sending;
    // checked earlier, it would prove less.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(host->reported.empty()) << "nothing before the server answers";
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !host->reported.empty(); }));
    // Asks for exactly one report, and for the very object the module was configured with.
    EXPECT_EQ(host->reported, std::vector{item});
    EXPECT_TRUE(host->screenWasOpenWhenTold);
    EXPECT_EQ(server.lastRequest()->param("comment"), "Misleading headline");
    // The host is told while the screen is still on top, so the main queue has to run before the
    // screen can be expected gone.
    presentationtest::drainMainQueue();
    EXPECT_NE(shown->navigation->topViewController(), screen);
}

TEST_F(ReportModuleTest, ARefusedReportKeepsTheReasonAndShowsWhy) {
    // The request itself succeeds; isSuccess false in the body is what makes it a refusal.
    server.route(
        "POST", "/api/v1/data/n7/flag/", 200,
        nlohmann::json({{"status", {{"isSuccess", false}, {"message", "Already reported"}}}})
            .dump());
    type("Spam");
    screen->sendButton->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    ASSERT_TRUE(qvtest::runMainLoopUntil([] {
        const auto alerts = platform::AlertController::presentedAlerts();
        // front() is reached only when there is an alert, and the wait lasts until that alert has
        // finished appearing.
        return !alerts.empty() && !alerts.front()->isBeingPresented();
    }));
    EXPECT_TRUE(host->reported.empty());
    EXPECT_EQ(screen->textView->text(), "Spam");
    EXPECT_FALSE(screen->sendButton->isHidden());
    EXPECT_TRUE(screen->sendButton->isEnabled());
    EXPECT_TRUE(screen->loaderView->isHidden());
    EXPECT_EQ(shown->navigation->topViewController(), screen);
    // Requires some message but does not fix its wording. The wait above ensures that there is an
    // alert at index 0.
    EXPECT_FALSE(platform::AlertController::presentedAlerts()[0]->message().value_or("").empty());
}

// A reason is typed first, so the test shows that even text ready to be sent is dropped without a
// request.
TEST_F(ReportModuleTest, CancelClosesWithoutTellingAnyone) {
    type("Spam");
    screen->navigationItem()->leftBarButtonItem()->sendAction();
    presentationtest::drainMainQueue();
    EXPECT_NE(shown->navigation->topViewController(), screen);
    EXPECT_TRUE(host->reported.empty());
    EXPECT_EQ(server.requestCount(), 0u);
}
