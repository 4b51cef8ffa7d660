/*
 * Runs the settings tab of a signed-in member against a sample server and checks what it shows and
 * which screens it leads to. openAccount() opens the tab and keeps its controller, which the row
 * helpers then search by title. A test taps a row, drains the main queue or waits, and looks at
 * the type of the controller on top; it goes back before the next row, because the rows belong to
 * the account table. Some tests change state beyond their own variables, such as the stored phone
 * number, the base URL in the environment or the running server, so the order of their steps
 * matters.
 */
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Presentation/Modules/Account/Router/QVAccountRouter.h"
#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountProfileTableViewCell.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewController.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewController.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Kit/JDWPopoverView/JDWPopoverView.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Server/Core/SampleServer.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Being a template, it can be instantiated per screen and its address stored in a table of cases.
// A null controller gives false, because a dynamic cast of null is null.
template <class Screen> bool shows(const std::shared_ptr<platform::ViewController>& top) {
    return std::dynamic_pointer_cast<Screen>(top) != nullptr;
}

class AccountScenarioTest : public settingstest::SettingsFixture {
protected:
    // Has to run before row() and reappear(), which use the stored controller without a check. The
    // result is null when the tab's controller has another type, so tests assert on it.
    std::shared_ptr<QVAccountViewController> openAccount() {
        account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
        return account;
    }
    // The tab shown again, as after a visit elsewhere.
    void reappear() {
        // No real tab switch takes place; the appearance callback is called directly, and the
        // queue is drained so that the refreshed rows can be read.
        account->viewWillAppear(false);
        presentationtest::drainMainQueue();
    }
    // Null means either that no row has this title or that its cell is of another type.
    std::shared_ptr<QVAccountBaseTableViewCell> row(const std::string& title) {
        return std::dynamic_pointer_cast<QVAccountBaseTableViewCell>(
            rowTitled(account->tableView(), title));
    }
    // Counts the entries in the sample server's log folder, so an upload is seen from the
    // receiving side and not from the client's own state.
    size_t uploadedLogs() const {
        const auto logs = folder / "server" / "uploads" / "logs";
        // Until the folder exists the count is 0. Iterating over a missing folder would throw
        // instead.
        if (!std::filesystem::exists(logs)) return 0;
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(logs))
            ++count;
        return count;
    }

    std::shared_ptr<QVAccountViewController> account;
};

TEST_F(AccountScenarioTest, TheSettingsTabShowsTheMemberAndTheVersion) {
    ASSERT_TRUE(openAccount());
    auto user = member();
    // The index path {0, 0} is the first row of the first section, so this also checks that the
    // header comes before the other rows.
    auto header = std::dynamic_pointer_cast<QVAccountProfileTableViewCell>(
        account->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(header) << "the member's header leads the list";
    // The expected text is built from the stored member and not from fixed names. A missing name
    // counts as empty, but the space between the two stays.
    EXPECT_EQ(header->nameLabel()->text(),
              user->firstName.value_or("") + " " + user->lastName.value_or(""));
    EXPECT_EQ(header->firmButton()->currentTitle(), user->companyName);
    // rfind() with position 0 can match at the very start only, so this is a prefix test. The
    // version number after the prefix is left open.
    EXPECT_EQ(account->appVersionLabel()->text().rfind("Quovana ", 0), 0u);
    // EXPECT keeps the loop going, so one run names each title that is missing.
    for (const char* title :
         {"Edit profile", "Manage interests", "Preferences", "Change password", "About",
          "Terms of use", "Privacy policy", "Leave Feedback", "Log out"})
        EXPECT_TRUE(rowTitled(account->tableView(), title)) << title;
}

// The row's title depends on whether a number is stored, and its detail text on whether that
// number can be formatted. The three cases cover no number, a full number and one too short to
// format.
TEST_F(AccountScenarioTest, ThePhoneRowFollowsTheStoredNumber) {
    ASSERT_TRUE(openAccount());
    struct Case {
        std::optional<std::string> stored;
        const char* title;
        const char* shown;
    };
    for (const Case& c : {Case{std::nullopt, "Add phone number", ""},
                          Case{"+447911123456", "Phone number", "+44 7911 123456"},
                          Case{"12345", "Phone number", ""}}) {
        SCOPED_TRACE(c.stored.value_or("none"));
        // Written straight into the member object, so the row shows it only after reappear().
        member()->phoneNumber = c.stored;
        reappear();
        // Finding the row by the expected title is itself the check of the title: a wrong one
        // gives null.
        auto phone = row(c.title);
        ASSERT_TRUE(phone);
        EXPECT_EQ(phone->detailTextLabel()->text(), c.shown);
        // The arrow is hidden exactly when there is text to show. For "12345" the text is empty,
        // so the arrow stays although a number is stored.
        EXPECT_EQ(phone->arrowImageView()->isHidden(), std::string(c.shown) != "")
            << "a number takes the arrow's place";
    }

    // The last case left "12345" stored, so the row is still titled "Phone number" and the tap
    // goes through the confirmation sheet.
    ASSERT_TRUE(tap(row("Phone number")));
    auto sheets = platform::AlertController::presentedAlerts();
    ASSERT_FALSE(sheets.empty()) << "a stored number is confirmed first";
    ASSERT_TRUE(sheets.back()->tapActionWithTitle("Change phone number"));
    presentationtest::drainMainQueue();
    // The phone screen is presented inside a navigation controller of its own, so the check looks
    // at that controller's top screen.
    auto presented = std::dynamic_pointer_cast<platform::NavigationController>(
        topController()->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<QVAttachPhoneNumberViewController>(
        presented->topViewController()));
}

// Three ways of opening are covered: a screen on the main navigation stack, a presented one, and a
// list of further rows that share one check. Each way back has to match the way in.
TEST_F(AccountScenarioTest, EachRowOpensItsScreen) {
    ASSERT_TRUE(openAccount());
    ASSERT_TRUE(tapRowTitled(account->tableView(), "Edit profile"));
    // The edit screen may appear after the tap has returned, so the check waits for it.
    ASSERT_TRUE(waitFor([&] {
        return std::dynamic_pointer_cast<QVAccountEditViewController>(topController()) != nullptr;
    }));
    mainNavigation->popViewControllerAnimated(false);
    presentationtest::drainMainQueue();
    ASSERT_TRUE(tapRowTitled(account->tableView(), "Change password"));
    auto presented = std::dynamic_pointer_cast<platform::NavigationController>(
        topController()->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVChangePasswordViewController>(presented->topViewController()));
    // This screen was presented and not pushed, so it is dismissed; popping the stack would leave
    // it in place.
    topController()->dismissViewControllerAnimated(false);
    presentationtest::drainMainQueue();

    struct Case {
        const char* row;
        bool (*opened)(const std::shared_ptr<platform::ViewController>&);
    };
    // The last three rows open the same type of screen, so this test cannot tell their pages
    // apart. The addresses are checked in the test of the router's URL strings.
    for (const Case& c : {Case{"Manage interests", &shows<QVManageInterestsViewController>},
                          Case{"Preferences", &shows<QVPreferencesViewController>},
                          Case{"About", &shows<QVWebViewContentViewController>},
                          Case{"Terms of use", &shows<QVWebViewContentViewController>},
                          Case{"Privacy policy", &shows<QVWebViewContentViewController>}}) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(tapRowTitled(account->tableView(), c.row));
        EXPECT_TRUE(waitFor([&] { return c.opened(topController()); }));
        // Returns to the account tab even when the check above failed, so that the next row is
        // tapped on the right screen.
        mainNavigation->popViewControllerAnimated(false);
        presentationtest::drainMainQueue();
    }
}

// The header's company opens the member's firm page.
TEST_F(AccountScenarioTest, TheCompanyInTheHeaderOpensItsFirmPage) {
    ASSERT_TRUE(openAccount());
    auto user = member();
    // A member without a company ID has no firm page to open. Asserting it first keeps a gap in
    // the sample data from looking like a broken button.
    ASSERT_TRUE(user->companyUniqueID && !user->companyUniqueID->empty());
    auto header = std::dynamic_pointer_cast<QVAccountProfileTableViewCell>(
        account->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(header);
    ASSERT_TRUE(tap(header->firmButton()));
    // Declared outside the lambda, which fills it by reference, so the pager that was found can be
    // used in the later steps.
    std::shared_ptr<QVContentPagesViewController> pager;
    ASSERT_TRUE(waitFor([&] {
        pager = std::dynamic_pointer_cast<QVContentPagesViewController>(topController());
        return pager != nullptr;
    })) << "the company opened no page";
    // The pager can be on screen before its pages are. A null page controller or state counts as
    // "not yet", and the wait goes on.
    EXPECT_TRUE(waitFor([&] {
        auto pages = pager->pageViewController();
        auto state = pages ? pages->currentState() : nullptr;
        return state && std::dynamic_pointer_cast<QVFirmContentViewController>(
                            state->viewController) != nullptr;
    })) << "the page is not the firm's";
    // Dismissing applies only if the pager was presented, so that is asked first.
    if (pager->presentingViewController()) pager->dismissViewControllerAnimated(false);
    presentationtest::drainMainQueue();
}

// A client pointed at a server of its own opens that server's pages; any other opens them over
// HTTPS on the service's host.
TEST_F(AccountScenarioTest, ThePagesAreOnTheClientsOwnServerElseOnTheServicesHost) {
    const std::string origin = sampleServer->origin();
    EXPECT_EQ(QVAccountRouter::aboutURLString(), origin + "/mobile/popup/about/");
    EXPECT_EQ(QVAccountRouter::termsOfServiceURLString(), origin + "/mobile/popup/terms/");
    EXPECT_EQ(QVAccountRouter::privacyPolicyURLString(), origin + "/mobile/popup/privacy/");

    // The value is copied into a string because the pointer from getenv() may not outlive the
    // unsetenv() call. The variable has to be set at this point, since a string cannot be built
    // from null.
    const std::string own = std::getenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    EXPECT_EQ(QVAccountRouter::aboutURLString(), "https://www.quovana.com/mobile/popup/about/");
    EXPECT_EQ(QVAccountRouter::privacyPolicyURLString(),
              "https://www.quovana.com/mobile/popup/privacy/");
    // The environment belongs to the whole process, so later tests would see the change. The
    // checks above use EXPECT, which does not return on failure, so this line is reached even
    // after a mismatch.
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, own.c_str(), 1);
}

// The new-messages popover stands over the contacts item, its frame wider than its bubble by the
// shadow's margins. A tap in that margin reaches the row under it and leaves the tab as it was;
// only a tap on the bubble opens the chats.
TEST_F(AccountScenarioTest, ATapBesideTheNewMessagesBubbleReachesTheRowUnderIt) {
    ASSERT_TRUE(openAccount());
    auto tabs = std::dynamic_pointer_cast<QVTabBarViewController>(topController());
    ASSERT_TRUE(tabs);
    // As the presenter shows it for unread chats; shown again right before each tap, since this
    // member's chats, once loaded, take it away.
    auto showPopover = [&] {
        // The address only has to parse, hence the dereference without a check; the test looks at
        // the popover's place and not at its picture.
        tabs->showNewMessagesBannerWithPhotoURLs(
            {*platform::URL::parse(sampleServer->origin() + "/no-photo.png")});
        tabs->view()->layoutIfNeeded();
        return tabs->contactsPopoverView();
    };
    auto popover = showPopover();
    ASSERT_TRUE(popover);
    // Both rectangles are converted to window coordinates, the space in which the touches are
    // made, so they can be compared with each other and with the row.
    const auto frame = popover->convertRectToView(popover->bounds(), nullptr);
    const auto bubble = popover->convertRectToView(popover->calculatePopoverRect(), nullptr);
    // Halfway between the top of the frame and the top of the bubble: with tops at 600 and 610 the
    // point is at 605, inside the frame and outside the bubble. The two asserts below confirm
    // this.
    const platform::Point beside{bubble.midX(), (frame.minY() + bubble.minY()) / 2};
    ASSERT_TRUE(frame.contains(beside));
    ASSERT_FALSE(bubble.contains(beside));

    auto table = account->tableView();
    auto row = rowTitled(table, "Privacy policy");
    ASSERT_TRUE(row);
    // A lambda and not a stored value, because scrolling moves the row and its place is needed
    // both before and after.
    auto rowFrame = [&] { return row->convertRectToView(row->bounds(), nullptr); };
    // Raising the offset moves the content up. With the row's middle at 500 and the point at 600
    // the offset changes by -100, which moves the row down onto the point.
    table->setContentOffset({0, table->contentOffset().y + rowFrame().midY() - beside.y});
    table->layoutIfNeeded();
    ASSERT_TRUE(rowFrame().contains(beside)) << "the row is not under the popover's margin";

    ASSERT_TRUE(showPopover() && popover->superview());
    ASSERT_TRUE(touches.tapAtPoint(beside));
    // The tab must be unchanged and the row's page must open. The first check alone would also
    // pass if the tap had been swallowed.
    EXPECT_TRUE(tabs->selectedViewController() == account)
        << "the tap beside the bubble opened chats";
    EXPECT_TRUE(waitFor([&] { return shows<QVWebViewContentViewController>(topController()); }))
        << "the row did not take the tap";
    mainNavigation->popViewControllerAnimated(false);
    presentationtest::drainMainQueue();

    popover = showPopover();
    ASSERT_TRUE(popover && popover->superview());
    // Uses the bubble rectangle measured on the first popover, which relies on the new one
    // appearing in the same place.
    ASSERT_TRUE(touches.tapAtPoint(bubble.center()));
    EXPECT_TRUE(tabs->selectedViewController() != account) << "the bubble did not open the chats";
}

TEST_F(AccountScenarioTest, FeedbackOpensOneEscapedMailAndUploadsTheLog) {
    ASSERT_TRUE(openAccount());
    // The application object is shared and its list may already hold addresses, so the test
    // compares against the count from before the tap.
    const auto before = platform::Application::shared()->requestedURLs().size();
    ASSERT_TRUE(tapRowTitled(account->tableView(), "Leave Feedback"));
    const auto& requested = platform::Application::shared()->requestedURLs();
    ASSERT_EQ(requested.size(), before + 1) << "one mail link";
    const std::string link = requested.back().absoluteString();
    EXPECT_EQ(requested.back().scheme(), "mailto");
    // Another prefix test. The spaces in the subject must already be escaped as %20, while the
    // body after it is left open here.
    EXPECT_EQ(link.rfind("mailto:support@quovana.com?subject=iOS%20App%20Feedback&body=", 0), 0u)
        << link;
    EXPECT_EQ(link.find('\n'), std::string::npos);
    EXPECT_NE(link.find("iOS%20Version%3A"), std::string::npos) << link;
    // The upload finishes after the tap has returned, so the test waits for the count. Exactly one
    // file is expected.
    ASSERT_TRUE(waitFor([&] { return uploadedLogs() == 1; })) << "one log upload";

    // A body with the query's own characters cannot add a header of its own.
    const auto crafted =
        QVAccountRouter::feedbackMailURLString("a&cc=x@y", "b?bcc=z@w#frag+plus=1");
    // The ampersand and the equals sign in the input must be escaped, so neither "&cc=" nor "bcc="
    // can appear literally, and a raw # would start a fragment and cut the body short.
    EXPECT_EQ(crafted.find("&cc="), std::string::npos);
    EXPECT_EQ(crafted.find("bcc="), std::string::npos);
    EXPECT_EQ(crafted.find('#'), std::string::npos);
    // Skips the 9 characters of "?subject=". The body's value likewise starts 6 characters after
    // the position of "&body=", and the subject is what lies between the two.
    const auto subject = crafted.find("?subject=") + 9;
    const auto body = crafted.find("&body=");
    // Escaping must lose nothing: decoding each part gives back the exact input, including the
    // plus sign in the body.
    EXPECT_EQ(platform::URL::percentDecode(crafted.substr(subject, body - subject)), "a&cc=x@y");
    EXPECT_EQ(platform::URL::percentDecode(crafted.substr(body + 6)), "b?bcc=z@w#frag+plus=1");
}

// Logging out must work the same with and without a server. The online pass runs first, because
// the offline pass needs the server for signing in before it is stopped.
TEST_F(AccountScenarioTest, LogOutReturnsToLandingAndEndsTheSession) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        // The first pass ended the session, so the second needs a new one. FAIL() returns from the
        // test, and nothing below runs without a member.
        if (offline && !signInAgain()) FAIL() << "the member did not sign in again";
        ASSERT_TRUE(openAccount());
        // Stopped only after the account tab is open, so that the logout is the step that meets
        // the missing server.
        if (offline) sampleServer->stop();
        ASSERT_TRUE(tapRowTitled(account->tableView(), "Log out"));
        ASSERT_TRUE(waitFor([&] {
            return std::dynamic_pointer_cast<QVLandingViewController>(topController()) != nullptr;
        })) << "the tab bar is left for landing";
        // The stored session has to be gone on the client even when the server could not be told.
        EXPECT_FALSE(services->sessionStorage()->session());
        // The fixture still holds the account controller after its screen was left, so its overlay
        // can be checked: it must not stay visible, even after an offline logout.
        EXPECT_EQ(account->loadingOverlayView()->alpha(), 0);
    }
}

} // namespace
