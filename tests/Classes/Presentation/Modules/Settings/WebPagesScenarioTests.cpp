/*
 * Drives screens opened from Settings against a sample server running in this process: it taps
 * rows or pushes the web page scene with an address, waits for the page, document or mail
 * composer, and compares what is shown with what the server served or stored. Loading, presenting
 * and sending end on later turns of the main loop, so each test goes through the fixture's waits
 * before it looks. The page source, the PDF opener and the mail outbox are static settings that
 * outlive a test object, so the constructor installs the first two and the destructor clears all
 * three.
 */
#include "App/Pages/NetWebPageSource.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Navigation/ModuleInput.h"
#include "Platform/PDF/PopplerPDFDocument.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/MailComposeViewController.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PDFDocument.h"
#include "Platform/UI/PDFPagesView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/Window.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The web pages, documents and mail the client opens, fetched from the sample server through the
// page source and the PDF reader the program installs.
class WebPages : public settingstest::SettingsFixture {
protected:
    // The base fixture is fully built by the time this runs, and no page has been opened yet, so
    // the first load of a test already goes through these hooks.
    WebPages() {
        platform::WebView::setPageSource(std::make_shared<NetWebPageSource>());
        platform::PopplerPDFDocument::install();
    }
    // Runs before the base destructor, so the hooks are gone while the sample server still exists.
    // The outbox is cleared although the constructor sets none, so that one set in the course of a
    // test does not carry over to the next.
    ~WebPages() override {
        platform::WebView::setPageSource(nullptr);
        platform::PDFDocument::setOpener(nullptr);
        platform::MailComposeViewController::setOutbox(nullptr);
    }

    // Waits for text and for the end of loading, as text alone could belong to a load still under
    // way. The result of the wait is not looked at: after a timeout the caller gets whatever text
    // there is, or an empty string, and its own comparison fails on that. `web` must not be null.
    std::string pageTextOf(const std::shared_ptr<platform::WebView>& web) {
        waitFor([&] { return web->pageText() && !web->isLoading(); });
        return web->pageText() ? web->pageText()->string() : std::string();
    }
    // The web page module of the main storyboard, pushed for this address.
    std::shared_ptr<QVWebViewContentViewController> pushWebPage(const std::string& address) {
        // The callback runs before the scene shows, so the address is in place when the view first
        // asks for it. `address` has to be one that URL::parse accepts, since the result is
        // dereferenced at once.
        pushMainScene(QVApplicationStoryboards::kWebViewContentScene,
                      [&](const std::shared_ptr<void>& input) {
                          // A dynamic cast cannot start from void, which has no virtual functions,
                          // so the pointer first goes back to ModuleInput statically and only then
                          // is checked for the web page's own input type. Another module's input
                          // gives null and is left unconfigured.
                          auto web = std::dynamic_pointer_cast<QVWebViewContentModuleInput>(
                              std::static_pointer_cast<platform::ModuleInput>(input));
                          if (web)
                              web->configureModuleWithSourceURLTitle(*platform::URL::parse(address),
                                                                     "Document");
                      });
        return webPageOnTop();
    }
    std::vector<std::filesystem::path> storedFeedback() const {
        std::vector<std::filesystem::path> files;
        const auto stored = folder / "server" / "feedback";
        // directory_iterator throws on a missing folder. An empty list therefore also covers a
        // server that has stored nothing yet, which lets this serve as a polling condition.
        if (!std::filesystem::exists(stored)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(stored))
            files.push_back(entry.path());
        return files;
    }
};

// About, Terms of use and Privacy policy open the sample server's pages, drawn as text.
TEST_F(WebPages, SettingsWebRowsShowTheServersPages) {
    // The heading is kept apart from the row title because they can differ: the row "About" opens
    // a page that starts with "About Quovana".
    struct Case {
        const char* row;
        const char* heading;
    };
    auto account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
    ASSERT_TRUE(account);
    for (const Case& c : {Case{"About", "About Quovana"}, Case{"Terms of use", "Terms of use"},
                          Case{"Privacy policy", "Privacy policy"}}) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(tapRowTitled(account->tableView(), c.row));
        auto page = webPageOnTop();
        ASSERT_TRUE(page) << "no web page";
        auto web = webViewOf(page);
        // rfind with position 0 can match only at the very start, so a result of 0 means "starts
        // with". The rest of the page text is left free to change.
        EXPECT_EQ(pageTextOf(web).rfind(c.heading, 0), 0u) << pageTextOf(web);
        EXPECT_EQ(web->url()->absoluteString().rfind(sampleServer->origin(), 0), 0u);
        // Going back without animation and draining the queue puts the table on top again, so the
        // next row can be tapped and webPageOnTop() does not find this page a second time.
        mainNavigation->popViewControllerAnimated(false);
        presentationtest::drainMainQueue();
    }
}

// A syndicate's document is drawn as its pages, each a picture of the page. The link is the one
// the syndicate's page gives the member, which carries his access.
TEST_F(WebPages, ADocumentShowsAsItsPages) {
    const std::string path = "/documents/syndicate_0001/term-sheet.pdf";
    // The query is computed from the member's ID and this very path, so the path is held in one
    // constant that serves both the address and the query.
    auto page = pushWebPage(
        sampleServer->origin() + path +
        sampleServer->context().documentLinks.query(member()->uniqueID.value_or(""), path));
    ASSERT_TRUE(page);
    auto web = webViewOf(page);
    // A document has its own view, so that is awaited and not page text. On a timeout the load
    // count and any text help to tell an error page from a load that never ended.
    ASSERT_TRUE(waitFor([&] { return web->documentView() != nullptr; }))
        << web->describe() << " loads " << web->loads().size() << " text "
        << (web->pageText() ? web->pageText()->string() : "none");
    // Forces layout now, as the page frames and the content size measured below are its results.
    web->layoutIfNeeded();
    const auto& pages = web->documentView()->pageViews();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& shown : pages) {
        // An image can exist without pixels, so both are checked. A height above the width shows
        // that the portrait shape of the page was kept.
        ASSERT_TRUE(shown->image());
        EXPECT_TRUE(shown->image()->hasPixels());
        EXPECT_GT(shown->frame().height(), shown->frame().width());
    }
    EXPECT_GT(web->scrollView()->contentSize().height, web->bounds().height());
}

// A page that fails shows what failed, and the connection error's bar comes down: a tap on the
// back button leaves the page while the bar is still up, whether or not the bar lies over it.
TEST_F(WebPages, AFailedPageSaysSoAndItsBackButtonStaysReachable) {
    auto page = pushWebPage(sampleServer->origin() + "/no-such-page/");
    ASSERT_TRUE(page);
    auto web = webViewOf(page);
    ASSERT_TRUE(waitFor([&] { return web->showsErrorPage(); }));
    EXPECT_EQ(web->pageText()->string().rfind("Cannot open the page", 0), 0u);
    // The error page being up does not show that the bar is, so the bar's window gets a wait of
    // its own. The bar itself is kept to compare with after the tap.
    ASSERT_TRUE(waitFor([] { return KVBSnacks::sharedInstance()->snacksWindow() != nullptr; }));
    auto snacks = KVBSnacks::sharedInstance()->snacksWindow();
    auto bar = snacks->activeSnackBarContentView();
    ASSERT_TRUE(bar);
    presentationtest::drainMainQueue();
    auto back = page->navigationItem()->leftBarButtonItem()->view();
    ASSERT_TRUE(back && back->window());
    // The null target turns the button's own coordinates into the ones tapAtPoint() takes. Tapping
    // a point, not the view, leaves it to hit testing whether the bar or the button gets the
    // touch.
    const auto backFrame = back->convertRectToView(back->bounds(), nullptr);
    ASSERT_TRUE(touches.tapAtPoint(backFrame.center()));
    EXPECT_EQ(snacks->activeSnackBarContentView(), bar) << "the tap went to the bar";
    EXPECT_TRUE(waitFor([&] { return window->navigation->topViewController() != page; }))
        << "the back button did not take the tap: the failed page stayed on top";
}

// Leave Feedback opens the mail composer for the support address with the keyboard on its body;
// what the member types goes to the sample server, which keeps it, and an alert says it was sent.
TEST_F(WebPages, FeedbackIsComposedAndSentToTheServer) {
    auto account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
    ASSERT_TRUE(account);
    ASSERT_TRUE(platform::Application::shared()->simulateLaunch());
    // A hidden window takes no touches, so the tap on the row below cannot land in the delegate's
    // own window.
    if (delegate->window) delegate->window->setHidden(true);
    presentationtest::drainMainQueue();
    ASSERT_TRUE(tapRowTitled(account->tableView(), "Leave Feedback"));
    std::shared_ptr<platform::MailComposeViewController> composer;
    // The composer counts only when its presentation is over, not as soon as it is set as the
    // presented controller.
    ASSERT_TRUE(waitFor([&] {
        composer = std::dynamic_pointer_cast<platform::MailComposeViewController>(
            mainNavigation->presentedViewController());
        return composer != nullptr && !composer->isBeingPresented();
    })) << "no mail composer";
    // Touches are ignored while the composer slides in.
    ASSERT_TRUE(
        waitFor([] { return !platform::Application::shared()->isIgnoringInteractionEvents(); }));
    presentationtest::drainMainQueue();
    EXPECT_EQ(composer->recipientsLabel()->text(), "To: " + QVBuildSettings::supportEmail());
    EXPECT_EQ(composer->subjectLabel()->text(), "Subject: iOS App Feedback");
    EXPECT_NE(composer->bodyView()->text().find("Application: "), std::string::npos);
    auto keyboard = platform::TextInput::firstResponderInput();
    // The first responder and the body view come as different pointer types, so they are compared
    // as views. No first responder gives null and fails here, before the typing loop uses it.
    ASSERT_EQ(std::dynamic_pointer_cast<platform::View>(keyboard), composer->bodyView())
        << "the body is not being edited";
    // The keys go in at the insertion point, ahead of the "Application: " details already in the
    // body. That is why the stored body is later expected to start with "Great app" and still
    // contain those details.
    for (const char key : std::string("Great app"))
        keyboard->insertText(std::string(1, key));
    ASSERT_TRUE(tap(composer->sendButton()));
    EXPECT_TRUE(qvtest::runMainLoopUntilSeen(std::vector<std::string>{"Message Sent"}, [] {
        std::vector<std::string> titles;
        for (const auto& alert : platform::AlertController::presentedAlerts())
            titles.push_back(alert->title().value_or(""));
        return titles;
    }));
    EXPECT_NE(mainNavigation->presentedViewController(), composer);
    ASSERT_TRUE(waitFor([&] { return !storedFeedback().empty(); })) << "nothing reached the server";
    auto stored = nlohmann::json::parse(
        platform::FileManager::readAll(storedFeedback().front()).value_or(""), nullptr, false);
    EXPECT_EQ(stored["to"], QVBuildSettings::supportEmail());
    EXPECT_EQ(stored["subject"], "iOS App Feedback");
    // get<std::string>() throws on any other JSON type, so a missing or odd body becomes an empty
    // string and fails the checks below.
    const std::string body = stored["body"].is_string() ? stored["body"].get<std::string>() : "";
    EXPECT_EQ(body.rfind("Great app", 0), 0u) << body;
    EXPECT_NE(body.find("Application: "), std::string::npos) << body;
    // Presented alerts are listed statically, so this one is closed lest a later test find it.
    presentationtest::closePresentedAlerts();
}

} // namespace
