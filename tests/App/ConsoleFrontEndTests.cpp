/*
 * Drives the console front end with text commands against live windows and controllers, and checks
 * both what it prints and what happened in the interface. After a table of cases for the
 * command-line parser, a shared fixture shows a sample screen in a navigation controller and sends
 * one line at a time, returning that line's output. The tests then put sheets, tabs, alerts, a web
 * page or a long list on or around that screen. Time runs on a manual clock, which some tests
 * advance themselves.
 */
#include "App/Console/ConsoleCommandLine.h"
#include "App/Console/ConsoleFrontEnd.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/SystemSound.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/WebViewNavigationDelegate.h"
#include "Platform/UI/WebViewPageSource.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using platform::Rect;

// Each case lists the command followed by its arguments, or nullopt where the line must be
// refused. Blank lines and an unclosed quote have no parse, while a pair of quotes with nothing
// between them is an argument of its own, present but empty.
TEST(ConsoleCommandLine, SplitsWordsAndQuotedArguments) {
    struct Case {
        const char* line;
        std::optional<std::vector<std::string>> words;
    } cases[] = {
        {"screen", std::vector<std::string>{"screen"}},
        {"  tap   \"Sign in\" ", std::vector<std::string>{"tap", "Sign in"}},
        {R"(type "say \"hi\" \\ ok")", std::vector<std::string>{"type", R"(say "hi" \ ok)"}},
        {"type \"\"", std::vector<std::string>{"type", ""}},
        {"swipe left", std::vector<std::string>{"swipe", "left"}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"tap \"unterminated", std::nullopt},
    };
    for (const auto& c : cases) {
        auto parsed = ConsoleCommandLine::parse(c.line);
        // A mismatch ends the test here, so past the next check both optionals hold a value.
        ASSERT_EQ(parsed.has_value(), c.words.has_value()) << c.line;
        if (!parsed) continue;
        std::vector<std::string> words{parsed->command};
        words.insert(words.end(), parsed->arguments.begin(), parsed->arguments.end());
        EXPECT_EQ(words, *c.words) << c.line;
    }
}

namespace {

// A screen with one text field and one button that counts its taps. Both controls are made in
// viewDidLoad, so the pointers are null until the view has loaded; the tests rely on SetUp having
// brought that about by showing the window.
class SampleScreen : public platform::ViewController {
public:
    std::shared_ptr<platform::TextField> field;
    std::shared_ptr<platform::Button> next;
    int taps = 0;

    void viewDidLoad() override {
        platform::ViewController::viewDidLoad();
        setTitle("Sample");
        field = std::make_shared<platform::TextField>(Rect{20, 100, 335, 40});
        field->setPlaceholder("E-mail");
        view()->addSubview(field);
        next = std::make_shared<platform::Button>(platform::Button::Type::System,
                                                  Rect{20, 200, 335, 44});
        next->setTitle("Next", platform::ControlState::Normal);
        next->addTarget(
            nullptr, "next", [this](const auto&) { ++taps; },
            platform::ControlEvents::TouchUpInside);
        view()->addSubview(next);
    }
};

// Members are built from top to bottom, so the manual clock is in place before the console and the
// screens exist, and the output stream exists before the console that refers to it. Keep that
// order when adding members.
struct ConsoleFixture : testing::Test {
    qvtest::ManualClockScope clock;
    std::ostringstream output;
    ConsoleFrontEnd console{output};
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<SampleScreen> screen = std::make_shared<SampleScreen>();
    std::shared_ptr<platform::NavigationController> navigation;

    void SetUp() override {
        window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
        navigation = std::make_shared<platform::NavigationController>();
        navigation->setViewControllers({screen}, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    // Hidden after each test, so that this window does not stay on show for the next one.
    void TearDown() override { window->setHidden(true); }

    // Empties the stream first, so the text returned belongs to this line alone. It also expects
    // the session to go on, which is why quit is tested through execute directly.
    std::string run(const std::string& line) {
        output.str("");
        EXPECT_TRUE(console.execute(line)) << line;
        return output.str();
    }
};

} // namespace

TEST_F(ConsoleFixture, TapsTypesAndPrintsTheScreenAfterEachCommand) {
    auto dump = run("screen");
    EXPECT_NE(dump.find("Sample"), std::string::npos) << dump;

    // The field is still empty, so the tap has to find it by its placeholder. It must come before
    // typing, because text goes only to a field that is being edited.
    run("tap \"E-mail\"");
    EXPECT_TRUE(screen->field->isFirstResponder());
    auto typed = run("type \"ann@example.com\"");
    EXPECT_EQ(screen->field->text(), "ann@example.com");
    EXPECT_NE(typed.find("ann@example.com"), std::string::npos) << typed;

    run("tap Next");
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(ConsoleFixture, ATapOnAScreenUnderAnotherIsRefusedRatherThanClosingTheOneOnTop) {
    // A sheet's dimmed backdrop closes it when touched: a tap meant for the screen beneath must
    // not land there unseen.
    auto sheet = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
    int backdropTouches = 0;
    auto backdrop =
        std::make_shared<platform::Button>(platform::Button::Type::Custom, Rect{0, 0, 375, 667});
    backdrop->addTarget(
        nullptr, "close", [&](const auto&) { ++backdropTouches; },
        platform::ControlEvents::TouchUpInside);
    sheet->addSubview(backdrop);
    // The sheet covers the whole 375 by 667 window and is shown last, so a touch sent to the place
    // of Next would reach the backdrop instead.
    sheet->makeKeyAndVisible();

    EXPECT_NE(run("tap Next").find("\"Next\" is under another screen"), std::string::npos);
    EXPECT_EQ(screen->taps, 0);
    EXPECT_EQ(backdropTouches, 0);
    // With the sheet gone the same command works, which shows that the refusal came from the cover
    // and not from a failed search.
    sheet->setHidden(true);
    run("tap Next");
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(ConsoleFixture, TapsATabByItsTitle) {
    auto tabs = std::make_shared<platform::TabBarController>();
    auto first = std::make_shared<platform::ViewController>();
    first->setTabBarItem(platform::TabBarItem::createWithTitle("Home", std::nullopt, std::nullopt));
    auto second = std::make_shared<platform::ViewController>();
    second->setTabBarItem(
        platform::TabBarItem::createWithTitle("Bookmarks", std::nullopt, std::nullopt));
    tabs->setViewControllers({first, second});
    // The tab controller replaces the fixture's navigation controller as root, so the sample
    // screen plays no part here.
    window->setRootViewController(tabs);
    run("tap Bookmarks");
    EXPECT_EQ(tabs->selectedViewController(), second);
}

// A fetched page's links are drawn, not views: the console finds one by its text and follows it
// as a link the member activated.
TEST_F(ConsoleFixture, TapsALinkOfAFetchedPageByItsText) {
    // Answers any request at once with the same small page, so the test needs no network.
    struct Page final : platform::WebViewPageSource {
        void loadRequest(const platform::WebViewRequest&, Completion completion) override {
            completion("<p>Done. <a href=\"https://site.example/syndicates\">Back to "
                       "syndicates</a></p>",
                       std::nullopt);
        }
    };
    struct Decisions final : platform::WebViewNavigationDelegate {
        std::vector<std::string> seen;
        void webViewDecidePolicyForNavigationActionDecisionHandler(
            const std::shared_ptr<platform::WebView>&,
            const platform::WebViewNavigationAction& action,
            const DecisionHandler& decisionHandler) override {
            seen.push_back(std::to_string(static_cast<int>(action.navigationType)) + " " +
                           action.request.url.absoluteString());
            decisionHandler(platform::WebViewNavigationActionPolicy::Allow);
        }
    };
    platform::WebView::setPageSource(std::make_shared<Page>());
    auto web = std::make_shared<platform::WebView>(screen->view()->bounds());
    screen->view()->addSubview(web);
    auto decisions = std::make_shared<Decisions>();
    web->setNavigationDelegate(decisions);
    web->loadRequest({*platform::URL::parse("https://site.example/questionnaire/"), {}});
    // The link is looked for in the page's text, so the tap has to wait until loading has ended
    // and that text is there.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !web->isLoading() && web->pageText(); }));
    // Drops whatever the first load recorded, so that front() below is the navigation caused by
    // the tap.
    decisions->seen.clear();
    run("tap \"Back to syndicates\"");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !decisions->seen.empty(); }));
    EXPECT_EQ(decisions->seen.front(), "0 https://site.example/syndicates");
    // The page source is set on the WebView class and not on this one view, so it is cleared again
    // for later tests.
    platform::WebView::setPageSource(nullptr);
}

TEST_F(ConsoleFixture, BackLeavesAPushedScreen) {
    auto second = std::make_shared<platform::ViewController>();
    second->setTitle("Second");
    navigation->pushViewController(second, false);
    run("back");
    // The manual clock is moved on by a second, to let the way back finish before the top screen
    // is checked.
    clock.advance(1);
    EXPECT_EQ(navigation->topViewController(), screen);
    // The sample screen is now the only one on the stack, so a second back has nowhere to go and
    // must say so.
    EXPECT_NE(run("back").find("no way back"), std::string::npos);
}

// Back takes only the way the screen on top offers: its own bar button in the back button's
// place, or the back button; a screen that hides the back button (a tab's root) stays.
TEST_F(ConsoleFixture, BackTakesOnlyTheWayTheScreenOffers) {
    // The flags describe the pushed screen, and leaves says whether the sample screen should be on
    // top again after back. An own button is pressed but does not leave by itself, since its
    // action here only counts.
    struct Case {
        const char* name;
        bool hidesBackButton;
        bool ownButton;
        bool leaves;
    };
    for (const Case& c :
         {Case{"back button", false, false, true}, Case{"hidden back button", true, false, false},
          Case{"own button", true, true, false}}) {
        SCOPED_TRACE(c.name);
        auto second = std::make_shared<platform::ViewController>();
        navigation->pushViewController(second, false);
        second->navigationItem()->setHidesBackButton(c.hidesBackButton);
        int pressed = 0;
        if (c.ownButton)
            second->navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithTitle(
                "Close", platform::BarButtonItemStyle::Plain, nullptr,
                [&pressed](const auto&) { ++pressed; }));
        const auto answer = run("back");
        clock.advance(1);
        EXPECT_EQ(navigation->topViewController() == screen, c.leaves) << answer;
        EXPECT_EQ(pressed, c.ownButton ? 1 : 0);
        // The refusal is expected only where back neither pops nor presses a button. Of the three
        // cases that is the hidden back button alone; the other two must not print it.
        EXPECT_EQ(answer.find("no way back") != std::string::npos, !c.leaves && !c.ownButton);
        // Two of the three cases leave the pushed screen on the stack, so each round ends by
        // resetting it to the sample screen.
        navigation->setViewControllers({screen}, false);
    }
}

// Each line fails for one reason: an unknown word, a missing or malformed argument, or nothing to
// act on. The last kind depends on the fresh fixture, where no field is being edited and the
// sample screen has nothing that scrolls. The answer is only a fragment to look for, and run()
// also checks that a refused line does not end the session.
TEST_F(ConsoleFixture, ExplainsWhatItCannotDo) {
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"fly", "unknown command"},
        {"tap", "usage: tap"},
        {"tap Nowhere", "nothing on screen shows"},
        {"type hello", "no text field is being edited"},
        {"swipe sideways", "swipe left, right, up or down"},
        {"wait soon", "wait takes a number"},
        {"wait -1", "wait takes a number"},
        {"drag sideways 10", "drag up, down, left or right"},
        {"drag down lots", "drag up, down, left or right"},
        {"drag down", "usage: drag"},
        {"scroll middle", "scroll top or bottom"},
        {"scroll bottom", "nothing in the middle of the screen scrolls"},
        {"tap \"open", "unreadable command"},
        {"push nothing", "a push is a JSON object"},
        {"push [1]", "a push is a JSON object"},
        {"action wave {}", "the actions are bookmark_action and discuss_action"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(run(c.line).find(c.answer), std::string::npos) << c.line;
    }
}

TEST_F(ConsoleFixture, HelpListsEveryCommandAndBlankLinesPassUnanswered) {
    const std::string help = run("help");
    // Each usage must fill a line of its own after two spaces. Without the line end, a short word
    // such as back could also match inside other text.
    for (const char* usage :
         {"screen [--png <file>]", "tap \"<text or identifier>\"", "type \"<text>\"", "return",
          "back", "swipe left|right|up|down", "wait <seconds>", "quit", "help"})
        EXPECT_NE(help.find("  " + std::string(usage) + "\n"), std::string::npos) << usage;
    // The sample screen's title must be missing, since help is answered without printing the
    // screen after it.
    EXPECT_EQ(help.find("Sample"), std::string::npos);
    for (const char* blank : {"", "   ", "\t"}) {
        EXPECT_TRUE(console.execute(blank));
        EXPECT_EQ(run(blank), "") << '"' << blank << '"';
    }
}

// The phone itself: what the badge shows and what sounded, after leaving and coming back.
TEST_F(ConsoleFixture, DeviceControlsShowTheBadgeAndWhatSounded) {
    // The application and the record of played sounds are shared beyond this test, so the record
    // is emptied before counting and again at the end.
    auto application = platform::Application::shared();
    application->simulateLaunch();
    application->setApplicationIconBadgeNumber(3);
    platform::SystemSound::removeAllPlayedSounds();
    platform::SystemSound::playSystemSound(platform::kSystemSoundIDVibrate);
    EXPECT_EQ(run("background").find("? "), std::string::npos);
    EXPECT_EQ(application->applicationState(), platform::ApplicationState::Background);
    const std::string status = run("device");
    // Position 0 means the status opens with the badge. The number of sounds is left open, while
    // the single vibration played above must be counted as exactly one.
    EXPECT_EQ(status.find("badge 3, sounds "), 0u) << status;
    EXPECT_NE(status.find(", vibrations 1\n"), std::string::npos) << status;
    run("foreground");
    EXPECT_EQ(application->applicationState(), platform::ApplicationState::Active);
    platform::SystemSound::removeAllPlayedSounds();
}

// False from execute is the sign to stop; the other commands tried here return true.
TEST_F(ConsoleFixture, QuitEndsTheSession) {
    EXPECT_FALSE(console.execute("quit"));
}

TEST_F(ConsoleFixture, ACommandRunsUntilTheMainQueueIsEmpty) {
    // A segue runs on the next turn and its animated push ends on the one after.
    screen->next->addTarget(
        nullptr, "openLater",
        [this](const auto&) {
            // Queued from inside the tap's action, so the push has not begun when the action
            // returns. The command must keep the main queue going, or the sample screen would
            // still be on top.
            platform::DispatchQueue::main()->async([this] {
                auto details = std::make_shared<platform::ViewController>();
                details->setTitle("Details");
                navigation->pushViewController(details, true);
            });
        },
        platform::ControlEvents::TouchUpInside);
    run("tap Next");
    EXPECT_EQ(navigation->topViewController()->title(), "Details");
    // The push is animated and the test never advances the clock, so the command itself has to see
    // the transition through.
    EXPECT_FALSE(navigation->isTransitioning());
}

TEST_F(ConsoleFixture, AlertsShowAndTakeTapsOnTheirActionTitles) {
    std::vector<std::string> chosen;
    auto alert = platform::AlertController::alertControllerWithTitle(
        "Log out?", "You will need to sign in again.", platform::AlertControllerStyle::Alert);
    for (const char* title : {"Cancel", "Log out"}) {
        // Both actions share one handler that notes the title of the action it was given, so the
        // list shows which one was chosen and that it ran once.
        alert->addAction(platform::AlertAction::actionWithTitle(
            title, platform::AlertActionStyle::Default,
            [&chosen](const auto& action) { chosen.push_back(*action->title()); }));
    }
    navigation->presentViewController(alert, true);
    auto dump = run("screen");
    // The question mark matters: it tells the alert's title apart from the action called Log out.
    EXPECT_NE(dump.find("title=\"Log out?\""), std::string::npos) << dump;

    dump = run("tap \"Log out\"");
    EXPECT_EQ(chosen, std::vector<std::string>{"Log out"});
    // This is the output of the tap itself, so the alert has to be gone before the screen is
    // printed.
    EXPECT_EQ(dump.find("AlertView"), std::string::npos) << dump;
}

namespace {

// A list taller than the screen that counts the scrolls it is told about, with a row that swipes
// sideways across the middle of the screen, as the feed's rows do.
class ListScreen : public platform::ViewController, public platform::ScrollViewDelegate {
public:
    std::shared_ptr<platform::ScrollView> list;
    std::shared_ptr<platform::ScrollView> row;
    // The smallest vertical offset reported so far, starting from 0. A pull past the top goes
    // negative and is undone when the list springs back, so it has to be caught on the way.
    double lowestOffset = 0;

    void viewDidLoad() override {
        list = std::make_shared<platform::ScrollView>(view()->bounds());
        list->setContentSize({375, 3000});
        // Only the list reports to this screen. The row gets no delegate, so moving it sideways
        // leaves lowestOffset alone.
        list->setDelegate(std::static_pointer_cast<ListScreen>(sharedController()));
        view()->addSubview(list);
        // The row spans 250 to 450 in the list, which takes in the middle of a 667 point screen at
        // 333.5. Its content is 240 points wider than its frame but no taller, so it can move
        // sideways only, and a vertical drag starting on it has to reach the list.
        row = std::make_shared<platform::ScrollView>(platform::Rect{0, 250, 375, 200});
        row->setContentSize({615, 200});
        list->addSubview(row);
    }
    void scrollViewDidScroll(platform::ScrollView& scrollView) override {
        lowestOffset = std::min(lowestOffset, scrollView.contentOffset().y);
    }
};

} // namespace

TEST_F(ConsoleFixture, DragsAndScrollsMoveTheListUnderTheMiddleOfTheScreen) {
    auto list = std::make_shared<ListScreen>();
    navigation->pushViewController(list, false);

    // Pulled down past the top and released still: it springs back before the screen prints.
    run("drag down 120");
    // The offset now is back at rest, so the pull can only be seen in the lowest value recorded.
    EXPECT_LE(list->lowestOffset, -100);
    EXPECT_EQ(list->list->contentOffset().y, list->list->minimumContentOffset().y);
    EXPECT_FALSE(list->list->isDecelerating());

    run("drag up 200");
    // The drag starts from rest at the top, where the offset is minus the top inset. With an inset
    // of 64, for example, 200 points up should end near 136, give or take 20.
    EXPECT_NEAR(list->list->contentOffset().y, 200 - list->list->contentInset().top, 20);

    auto dump = run("scroll bottom");
    EXPECT_EQ(list->list->contentOffset(), list->list->maximumContentOffset());
    EXPECT_EQ(list->row->contentOffset(), platform::Point{}) << "the row is not the list";
    // Only the start of the printed offset is matched, with y cut to its whole part, so digits
    // after that do not matter.
    EXPECT_NE(dump.find("offset=(0," +
                        std::to_string(static_cast<int>(list->list->maximumContentOffset().y))),
              std::string::npos)
        << dump;
    run("scroll top");
    EXPECT_EQ(list->list->contentOffset(), list->list->minimumContentOffset());
}

TEST_F(ConsoleFixture, ATapByTextScrollsItsTargetOutFromUnderTheBarsFirst) {
    // A long list under a tab bar, with buttons under the bar and far below the fold.
    auto tabs = std::make_shared<platform::TabBarController>();
    auto list = std::make_shared<ListScreen>();
    list->setTabBarItem(platform::TabBarItem::createWithTitle("List", std::nullopt, std::nullopt));
    auto other = std::make_shared<platform::ViewController>();
    other->setTabBarItem(
        platform::TabBarItem::createWithTitle("Other", std::nullopt, std::nullopt));
    tabs->setViewControllers({list, other});
    window->setRootViewController(tabs);
    // By the end of this layout the list screen's view must have loaded, because list->list is
    // null before viewDidLoad and the loop below adds buttons to it.
    window->layoutIfNeeded();
    int taps = 0;
    // The first button spans 640 to 684 and so crosses the bottom edge of the 667 point window,
    // where the tab bar lies. The second starts 1933 points below that edge, out of reach of any
    // touch until the list scrolls.
    for (const auto& [title, y] :
         {std::pair{"Under the bar", 640.0}, std::pair{"Far below", 2600.0}}) {
        auto button = std::make_shared<platform::Button>(platform::Button::Type::System,
                                                         Rect{20, y, 335, 44});
        button->setTitle(title, platform::ControlState::Normal);
        button->addTarget(
            nullptr, "tap", [&taps](const auto&) { ++taps; },
            platform::ControlEvents::TouchUpInside);
        list->list->addSubview(button);
    }

    run("tap \"Under the bar\"");
    run("tap \"Far below\"");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(tabs->selectedViewController(), list) << "a tap went through to the tab bar";
}
