/*
 * Drives the chat screen with synthesized touches, typing and wheel turns, and checks what its
 * rows, title, subtitle and input bar show while loopback servers answer its requests. The first
 * suite covers reading, sending and paging through history, the second adds a publish/subscribe
 * server for presence, typing and events, and the third opens chats from links. A test sets its
 * routes first, then presents the screen, acts, and pumps the main loop until the screen or the
 * server's request log reaches the expected state. Tests that open the chat more than once dismiss
 * it and reset the shared screen pointer before they go on.
 */
#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVNoConnectionSnackBar.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/ReachabilityMonitor.h"
#include "Platform/Net/ReachabilityStatus.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/View.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Classes/Presentation/Modules/Chat/ChatScreenFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using chattest::chatScreenEntry;

// Adds nothing to the fixture but a suite name, so the suites further down can put their own
// set-up on the same base.
class ChatScreenTest : public chattest::ChatScreenFixture {};

} // namespace

// Blank text counts as nothing to send: two spaces leave the send button disabled. They stay in
// front of "hi there", yet the message awaited on the server is "hi there" without them, so the
// test also holds the client to trimming what it sends.
TEST_F(ChatScreenTest, TheBannersChatShowsItsHistoryAndSendsWhatIsTyped) {
    openChat();
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"hello 1", "hello 2", "hello 3"}));
    EXPECT_EQ(screen->titleView->title(), "Caspian Aldermere");

    auto bar = screen->chatInputView;
    ASSERT_TRUE(tap(bar->textView()));
    // One insertText per character, so the bar sees the text grow in steps instead of arriving as
    // one paste.
    for (char c : std::string("  "))
        bar->textView()->insertText(std::string(1, c));
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    for (char c : std::string("hi there"))
        bar->textView()->insertText(std::string(1, c));
    ASSERT_TRUE(tap(bar->sendButton()));
    // The request is awaited in the server's log before the bar is examined, since clearing the
    // bar and showing the row say nothing about what went over the wire.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        for (const auto& request : server.requests())
            if (request.path == "/api/v1/messenger/publish/" &&
                request.param("message") == "hi there")
                return true;
        return false;
    }));
    drain();
    EXPECT_EQ(bar->textView()->text(), "");
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        return !texts.empty() && texts.back() == "hi there";
    }));
}

// A one-to-one chat's name stands whole in the bar, centred, with its status under it.
TEST_F(ChatScreenTest, TheTitleStandsWholeAndCentredInTheBar) {
    serveChat(3);
    showTabBar();
    waitForTheNetworksFirstReport();
    // The chat is built by hand with an id, a name and a recipient, so the title under test comes
    // from a known display name.
    auto chat = std::make_shared<QVChat>();
    chat->uniqueID = "c1";
    chat->displayName = "Caspian Aldermere";
    chat->recepientProfileID = "prof_202";
    presentChat(chat, "hello 3");
    // An ASSERT that fails inside a helper returns from that helper alone. This check ends the
    // test as well, before it goes on to use a screen that may not be there.
    ASSERT_FALSE(HasFatalFailure());
    drain();
    auto title = screen->titleView;
    ASSERT_EQ(title->title(), "Caspian Aldermere");
    ASSERT_FALSE(title->subtitle().empty());
    // Converting to a null view gives window coordinates, which the centre check and the hit test
    // below both need.
    const auto shown = title->convertRectToView(title->bounds(), nullptr);
    // The width must reach what the title asks for when unconstrained, less half a point for
    // rounding; a narrower view would cut the name short.
    EXPECT_GE(shown.size.width, title->sizeThatFits({}).width - 0.5);
    EXPECT_GT(shown.size.width, 100);
    // The middle is origin plus half the width: a title 175 wide must start at about 100 to be
    // centred on 187.5.
    EXPECT_NEAR(shown.origin.x + shown.size.width / 2, 187.5, 1);
    // Probes a quarter of the way in and halfway down. The title view itself must be hit there, so
    // neither a view laid over it nor one of its own subviews may take the touch.
    EXPECT_EQ(title->window()->hitTest(
                  {shown.origin.x + shown.size.width / 4, shown.origin.y + shown.size.height / 2}),
              title);
}

// A failed message shows its mark; a tap on the mark or on the text itself sends it again.
TEST_F(ChatScreenTest, AFailedMessageShowsItsMarkAndATapSendsItAgain) {
    openChat();
    // The tap target is a function because the failed row does not exist yet when the cases are
    // listed; it is applied to the row found after the failure.
    struct Case {
        std::string text;
        std::function<std::shared_ptr<platform::View>(QVChatBaseTableViewCell&)> target;
    };
    for (const auto& c :
         {Case{"fails first", [](auto& row) { return row.messageStatusContainer(); }},
          Case{"fails again", [](auto& row) { return row.messageContentView(); }}}) {
        SCOPED_TRACE(c.text);
        // Set anew in each turn, because the turn before leaves this route answering 200.
        server.route("POST", "/api/v1/messenger/publish/", 500, "{}");
        type(c.text);
        ASSERT_TRUE(tap(screen->chatInputView->sendButton()));
        // The status is polled on the newest bubble, with a null check for the moments when the
        // list has none to give.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            auto bubble = lastBubble();
            return bubble && bubble->status() == QVChatMessageCellStatusError;
        }));
        // Exactly one request by now: the failure alone must not make the client send again, or
        // the count of two awaited below would not prove that the tap did it.
        EXPECT_EQ(publishedCount(c.text), 1u);
        // The route has to succeed before the tap, otherwise the second attempt would fail like
        // the first.
        server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
        // The keyboard goes down first, so the row is in view above the bar.
        screen->endEditing();
        drain();
        auto failed = lastBubble();
        ASSERT_TRUE(failed);
        const platform::Rect shown = failed->convertRectToView(failed->bounds(), nullptr);
        // The row's bottom may pass the bar's top by less than one point. A row further down would
        // lie under the bar, and the tap meant for it could land on the bar.
        ASSERT_LT(shown.maxY(),
                  screen->chatInputView->convertRectToView(screen->chatInputView->bounds(), nullptr)
                          .origin.y +
                      1)
            << shown.maxY();
        ASSERT_TRUE(tap(c.target(*failed)));
        // Counts requests with this text, so the second one is the resend of the same message.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return publishedCount(c.text) == 2; }));
        EXPECT_EQ(rowTexts().back(), c.text);
    }
}

// Leaves text unsent, closes the chat and opens it again; the text must return to the bar and
// enable the send button just as typed text does.
TEST_F(ChatScreenTest, TheUnsentTextWaitsInTheBarWhenTheChatOpensAgain) {
    openChat();
    type("for later");
    tabBar->dismissViewControllerAnimated(false);
    drain();
    // Lets go of the closed screen, so the checks below can only read the one that presentChat
    // brings up.
    screen.reset();
    presentChat();
    // Polled because the text need not be in the bar at the moment the screen appears.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return screen->chatInputView->textView()->text() == "for later"; }));
    EXPECT_TRUE(screen->chatInputView->sendButton()->isEnabled());
}

// The keyboard takes its room from the top of the list: the newest row stays just above the bar
// when the keyboard goes down, when it comes up, and while a message goes out.
TEST_F(ChatScreenTest, TheNewestRowStaysAboveTheBarWhileTheKeyboardIsUp) {
    openChat(30);
    ASSERT_FALSE(HasFatalFailure());
    // Takes the row's bottom and the bar's top, in that order. With the bar at 600, bottoms above
    // 540 and up to 600.5 pass: the upper limit catches a row hidden by the bar, the lower one a
    // list left scrolled short of its end.
    const auto justAbove = [](const std::pair<double, double>& rowAndBar) {
        return rowAndBar.first <= rowAndBar.second + 0.5 && rowAndBar.first > rowAndBar.second - 60;
    };
    // Measured first with the keyboard down, to give the raised position something to be compared
    // with.
    screen->endEditing();
    drain();
    ASSERT_FALSE(platform::KeyboardDriver::shared().isVisible());
    const auto lowered = newestRowBottomAndBarTop();
    EXPECT_TRUE(justAbove(lowered)) << lowered.first << " against the bar at " << lowered.second;
    type("below the fold");
    ASSERT_FALSE(HasFatalFailure());
    drain();
    ASSERT_TRUE(platform::KeyboardDriver::shared().isVisible());
    const auto raised = newestRowBottomAndBarTop();
    EXPECT_LT(raised.second, lowered.second) << "the bar did not rise with the keyboard";
    EXPECT_TRUE(justAbove(raised)) << raised.first << " against the bar at " << raised.second;
    ASSERT_TRUE(tap(screen->chatInputView->sendButton()));
    // Draining inside the condition lets pending layout settle before each look. The row's text
    // alone is not enough: the list must also have reached its largest offset, or the measurement
    // below would catch it in mid-scroll.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        const auto texts = rowTexts();
        return !texts.empty() && texts.back() == "below the fold" &&
               screen->tableView->contentOffset().y >=
                   screen->tableView->maximumContentOffset().y - 0.5;
    }));
    const auto sent = newestRowBottomAndBarTop();
    EXPECT_TRUE(justAbove(sent)) << sent.first << " against the bar at " << sent.second;
}

// Past its tallest the bar stops growing and its text scrolls under it: the line being typed, with
// the caret, stays in view as the member types on, line after line.
TEST_F(ChatScreenTest, TheBarPastItsTallestKeepsTheCaretInViewAsTheMemberTypes) {
    openChat();
    ASSERT_FALSE(HasFatalFailure());
    auto bar = screen->chatInputView;
    auto textView = bar->textView();
    ASSERT_TRUE(tap(textView));
    // Twenty-four lines carry the text well past the height where the bar stops growing, so the
    // check covers the growing bar, the limit itself and the scrolling after it.
    for (int line = 1; line <= 24; ++line) {
        // The input is looked up again for each line, as a keyboard would find it, so a bar that
        // drops its focus while it grows is caught at the line where that happens.
        auto keyboard = platform::TextInput::firstResponderInput();
        ASSERT_EQ(keyboard, textView) << "the bar's text lost the keyboard at line " << line;
        // Return comes before each line except the first, so the caret ends on the line just typed
        // and not on an empty one below it.
        if (line > 1) keyboard->pressReturn();
        keyboard->insertText("line " + std::to_string(line) + " of a long thought");
        drain();
        // The caret is in the text's own coordinates, and so are the bounds, whose origin moves
        // with scrolling. With an offset of 100 and a height of 140, carets between 100 and 240
        // are in view.
        const platform::Rect caret =
            textView->caretRectForPosition(textView->selectedRange().end());
        const platform::Rect shown = textView->bounds();
        EXPECT_TRUE(caret.minY() >= shown.minY() - 0.5 && caret.maxY() <= shown.maxY() + 0.5)
            << "line " << line << ": the caret at " << caret.minY() << "-" << caret.maxY()
            << " is out of view, which shows " << shown.minY() << "-" << shown.maxY();
    }
    EXPECT_EQ(bar->bounds().height(), 160) << "the bar grew past its tallest";
    EXPECT_GT(textView->contentOffset().y, 0);
}

// Each drag past the top brings the older page above, up to the first message; the empty page
// past it turns the top off, and a drag then asks for nothing.
TEST_F(ChatScreenTest, DraggingPastTheTopClimbsPageByPageToTheFirstMessage) {
    // Builds one answer with the newest message first, plus the cursor of the page before it. When
    // newest is below oldest, as in page(0, 1, "0"), the loop does not run and the page is empty.
    const auto page = [](int newest, int oldest, const std::string& next) {
        nlohmann::json messages = nlohmann::json::array();
        for (int n = newest; n >= oldest; --n) {
            auto entry = chatScreenEntry("hello " + std::to_string(n), "202", n % 60);
            // Overwrites the entry's time, since a minute alone would repeat after 59 messages.
            // Carrying into the hour keeps times rising with n: 59 is 10:59, 65 is 11:05 and 120
            // is 12:00.
            entry["sendOn"] = "2026-01-01T" + std::to_string(10 + n / 60) + ":" +
                              (n % 60 < 10 ? "0" : "") + std::to_string(n % 60) + ":00Z";
            messages.push_back(entry);
        }
        return ok({{"messages", messages}, {"last_timestamp", next}});
    };
    // Keyed by the timestamp asked for: no cursor gives 120 to 71, "70" gives 70 to 21, and "20"
    // gives 20 to 1. That last filled page still names a cursor, "0", so only the empty page
    // behind it tells the client that the history has ended.
    servePagesAt("/api/v1/messenger/history/c1/", "timestamp",
                 {{"", page(120, 71, "70")},
                  {"70", page(70, 21, "20")},
                  {"20", page(20, 1, "0")},
                  {"0", page(0, 1, "0")}});
    showTabBar();
    presentChat(120);
    ASSERT_FALSE(HasFatalFailure());
    screen->endEditing();
    drain();
    auto& table = *screen->tableView;
    // The newest page may be asked twice: again when the network's first report comes before it.
    const auto historyRequests = [&](const std::optional<std::string>& timestamp) {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == "/api/v1/messenger/history/c1/" &&
                     (!timestamp || request.param("timestamp") == *timestamp);
        return count;
    };
    // Totals the table's own row counts, whether or not the rows are on screen.
    const auto rows = [&] {
        int64_t count = 0;
        for (int64_t section = 0; section < table.numberOfSections(); ++section)
            count += table.numberOfRowsInSection(section);
        return count;
    };
    platform::TouchSynthesizer finger;
    // Both states matter: after the finger lifts the list is no longer dragged but may still be
    // gliding or bouncing, and the next drag should start from rest.
    const auto still = [&] { return !table.isDragging() && !table.isDecelerating(); };
    // Starts 20 points below the top, and the finger then pulls down by 150, from 250 to 400, so
    // the list crosses its top during the drag. The layout pass puts the new offset into effect
    // before the finger lands.
    const auto dragPastTheTop = [&] {
        table.setContentOffset({0, -table.contentInset().top + 20});
        table.layoutIfNeeded();
        return finger.pan({187, 250}, {187, 400});
    };
    // A page may also come while the list bounces back from a drag.
    for (int drag = 0; drag < 4 && rows() < 120; ++drag) {
        const int64_t shown = rows();
        ASSERT_TRUE(dragPastTheTop());
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rows() > shown && still(); }))
            << "drag " << drag << " brought no older page";
    }
    ASSERT_GE(rows(), 120);
    // The resting top is minus the inset, not zero, because the inset lies above the first row.
    table.setContentOffset({0, -table.contentInset().top});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        return !texts.empty() && texts.front() == "hello 1";
    })) << "the top shows "
        << testing::PrintToString(rowTexts());

    ASSERT_TRUE(dragPastTheTop());
    // This drag asks for the empty page, exactly once in the whole test. The queue is then run dry
    // so that the answer has been taken in before the requests are counted.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return historyRequests("0") == 1 && still(); }));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    const size_t asked = historyRequests(std::nullopt);
    // The deciding drag: the total over all cursors must stay as it was, which also rules out a
    // repeated request for the newest page.
    ASSERT_TRUE(dragPastTheTop());
    ASSERT_TRUE(qvtest::runMainLoopUntil(still));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(historyRequests(std::nullopt), asked) << "the top asked again past the first message";
    const auto texts = rowTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "hello 1");
}

// A mouse wheel turned up to the top of the conversation brings the older page, as a drag past
// the top does, turn after turn up to the first message.
TEST_F(ChatScreenTest, TheWheelAtTheTopBringsOlderPages) {
    const auto page = [](int newest, int oldest, const std::string& next) {
        nlohmann::json messages = nlohmann::json::array();
        for (int n = newest; n >= oldest; --n) {
            auto entry = chatScreenEntry("hello " + std::to_string(n), "202", n % 60);
            entry["sendOn"] = "2026-01-01T" + std::to_string(10 + n / 60) + ":" +
                              (n % 60 < 10 ? "0" : "") + std::to_string(n % 60) + ":00Z";
            messages.push_back(entry);
        }
        return ok({{"messages", messages}, {"last_timestamp", next}});
    };
    // Two pages of 50, 100 to 51 and 50 to 1, then the empty page that marks the end.
    servePagesAt("/api/v1/messenger/history/c1/", "timestamp",
                 {{"", page(100, 51, "50")}, {"50", page(50, 1, "0")}, {"0", page(0, 1, "0")}});
    showTabBar();
    waitForTheNetworksFirstReport();
    presentChat(100);
    ASSERT_FALSE(HasFatalFailure());
    screen->endEditing();
    drain();
    auto table = screen->tableView;
    platform::TouchSynthesizer hand;
    // The table's bounds start at its scroll offset, so the origin is added before converting;
    // without it the point would miss the visible middle by the distance scrolled.
    const auto centre =
        table->convertPointToView({table->bounds().size.width / 2,
                                   table->bounds().origin.y + table->bounds().size.height / 2},
                                  nullptr);
    const size_t newest = listedRows().size();
    // The turn is far longer than the list, so it ends at the top from wherever the list stood; a
    // negative amount turns towards older rows.
    ASSERT_TRUE(hand.scrollWheel(centre, {0, -1e6}));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return listedRows().size() > newest; }))
        << "the wheel at the top brought no older page";
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    const auto rows = listedRows();
    ASSERT_GE(rows.size(), 2u);
    // The message is expected second because the first listed row is the date of its day. The size
    // check above keeps this index in range.
    EXPECT_EQ(rows[1], "hello 1");
}

// An older page answered without "last_timestamp" is the start of the history: the next drag past
// the top keeps every row in place and never asks for the newest page again.
TEST_F(ChatScreenTest, APageWithoutACursorIsTheStartOfTheHistory) {
    const auto page = [](int newest, int oldest) {
        nlohmann::json messages = nlohmann::json::array();
        for (int n = newest; n >= oldest; --n)
            messages.push_back(chatScreenEntry("hello " + std::to_string(n), "202", n));
        return messages;
    };
    // The newest page, 53 to 4, names the cursor "older"; the answer to that holds 3 to 1 and no
    // cursor at all. A client that read the absence as an empty cursor would start over with the
    // newest page.
    servePagesAt("/api/v1/messenger/history/c1/", "timestamp",
                 {{"", ok({{"messages", page(53, 4)}, {"last_timestamp", "older"}})},
                  {"older", ok({{"messages", page(3, 1)}})}});
    showTabBar();
    waitForTheNetworksFirstReport();
    presentChat(53);
    ASSERT_FALSE(HasFatalFailure());
    screen->endEditing();
    drain();
    auto& table = *screen->tableView;
    const auto rows = [&] {
        int64_t count = 0;
        for (int64_t section = 0; section < table.numberOfSections(); ++section)
            count += table.numberOfRowsInSection(section);
        return count;
    };
    // Counts every request for the history whatever its cursor, so a wrong return to the newest
    // page shows up too.
    const auto historyRequests = [&] {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == "/api/v1/messenger/history/c1/";
        return count;
    };
    platform::TouchSynthesizer finger;
    const auto still = [&] { return !table.isDragging() && !table.isDecelerating(); };
    const auto dragPastTheTop = [&] {
        table.setContentOffset({0, -table.contentInset().top + 20});
        table.layoutIfNeeded();
        return finger.pan({187, 250}, {187, 400});
    };
    const int64_t newest = rows();
    ASSERT_TRUE(dragPastTheTop());
    // Exactly three more rows, the size of the older page, so a repeated message would fail here
    // as well.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rows() == newest + 3 && still(); }));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    const size_t asked = historyRequests();

    ASSERT_TRUE(dragPastTheTop());
    ASSERT_TRUE(qvtest::runMainLoopUntil(still));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(historyRequests(), asked) << "the newest page was asked for again";
    // The request count alone would miss a list that was rebuilt without its older page, so the
    // rows are counted too.
    EXPECT_EQ(rows(), newest + 3) << "the older rows went away";
    table.setContentOffset({0, -table.contentInset().top});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        return !texts.empty() && texts.front() == "hello 1";
    })) << "the top shows "
        << testing::PrintToString(rowTexts());
}

// A chat read before and opened again after three new messages: the cached rows and the newest
// page merge, the older page adds only what is missing, and each day shows its date once, the
// oldest at the top.
TEST_F(ChatScreenTest, ReopenedAfterNewMessagesEveryMessageAndDayShowsOnce) {
    // Message n of day 1 + (n - 1) / 25, oldest first.
    const auto entry = [](int n) {
        char sent[32];
        // Message 26, for example, falls on day 1 + 25 / 25 = 2 and is stamped
        // 2026-01-02T10:26:00Z, while message 25 is still on day 1.
        std::snprintf(sent, sizeof sent, "2026-01-%02dT10:%02d:00Z", 1 + (n - 1) / 25, n % 60);
        // The id depends on n alone, so a message served in both openings carries the same id,
        // which gives the merge something to match on.
        const std::string id = "m" + std::to_string(n);
        return nlohmann::json{
            {"id", id},        {"local_uuid", id},
            {"chat_id", "c1"}, {"messageText", "hello " + std::to_string(n)},
            {"sendOn", sent},  {"sender", {{"profileId", "202"}, {"name", "Caspian"}}}};
    };
    const auto page = [&](int newest, int oldest, const std::string& next) {
        nlohmann::json messages = nlohmann::json::array();
        for (int n = newest; n >= oldest; --n)
            messages.push_back(entry(n));
        return ok({{"messages", messages}, {"last_timestamp", next}});
    };
    // Splits the history into the newest 50 and the rest, so count must be above 50. For 60 the
    // cursor is 10 and the pages are 60 to 11 and 10 to 1; for 63 it is 13, with 63 to 14 and 13
    // to 1. The page border therefore moves between the two openings.
    const auto serveHistoryOf = [&](int count) {
        const int cursor = count - 50;
        servePagesAt("/api/v1/messenger/history/c1/", "timestamp",
                     {{"", page(count, cursor + 1, std::to_string(cursor))},
                      {std::to_string(cursor), page(cursor, 1, "0")},
                      {"0", page(0, 1, "0")}});
    };
    server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    serveHistoryOf(60);
    showTabBar();
    waitForTheNetworksFirstReport();
    presentChat(60);
    ASSERT_FALSE(HasFatalFailure());
    // The first visit reads only the newest page, 60 to 11, and is then closed, so messages 10 to
    // 1 have not been fetched when the chat opens again.
    tabBar->dismissViewControllerAnimated(false);
    drain();
    screen.reset();

    // Now the newest page repeats 60 to 14 and the older one repeats 13 to 11, so both overlap
    // what was read before, and only 63 to 61 and 10 to 1 are new.
    serveHistoryOf(63);
    presentChat(63);
    ASSERT_FALSE(HasFatalFailure());
    screen->endEditing();
    drain();
    std::vector<std::string> expected;
    for (int n = 1; n <= 63; ++n) {
        // A date goes before messages 1, 26 and 51, the first of each group of 25, which makes 63
        // messages and 3 dates, 66 rows in all.
        if (n % 25 == 1) expected.push_back("day " + std::to_string(1 + (n - 1) / 25));
        expected.push_back("hello " + std::to_string(n));
    }
    auto& table = *screen->tableView;
    const auto still = [&] { return !table.isDragging() && !table.isDecelerating(); };
    for (int drag = 0; drag < 3 && listedRows().size() < expected.size(); ++drag) {
        const auto shown = listedRows().size();
        ASSERT_TRUE(dragPastTheTop());
        // Waits for any change in the number of rows, and for the list to rest, before the next
        // drag is considered.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            return listedRows().size() != shown && still();
        })) << "drag "
            << drag << " brought no older page";
    }
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    // The whole list is compared, so a doubled message, a repeated date, a gap or a wrong order
    // each fail the test.
    EXPECT_EQ(listedRows(), expected);
}

namespace {

// The chat c1 as the server describes it: member "101" (signed in) with "202", and "303" in the
// group.
nlohmann::json liveChatJSON(bool group) {
    // In the JSON library a brace list made only of pairs that begin with a string becomes an
    // object, and other lists become arrays. The inner braces therefore make each member an
    // object, and the outer ones make the list an array.
    nlohmann::json members = {{{"profileId", "101"}}, {{"profileId", "202"}}};
    if (group) members.push_back({{"profileId", "303"}});
    return {{"chatId", "c1"},
            {"displayName", group ? "Deal team" : "Caspian Aldermere"},
            {"isGroupChat", group},
            {"members", members}};
}

// The conversation of member "101", signed in as sign-in leaves the client: listening on the
// publish/subscribe service on loopback, where members' devices come and go in the chat.
class ChatLiveScreenTest : public chattest::ChatScreenFixture {
protected:
    // Used both for the server's options and for the configuration handed to the client, so the
    // two sides cannot drift apart.
    static constexpr const char* kSubscribeKey = "sub-c-conversation";

    // The order matters: the publish/subscribe server starts first because the configuration
    // answer contains its origin, and both the answer and the session are ready before the login
    // actions run.
    ChatLiveScreenTest() {
        qvserver::PubSubServerOptions options;
        options.subscribeKey = kSubscribeKey;
        options.publishKey = "pub-c-server-only";
        pubsub = std::make_unique<qvserver::PubSubServer>(options);
        // EXPECT is used because an ASSERT returns from its function with a value, which a
        // constructor does not allow.
        EXPECT_GT(pubsub->start(), 0);
        pubsub->setAuthKeys({"auth-101", "auth-202"});
        // The group names must equal those under "channels" in the configuration below; the client
        // listens to the groups, and only through them to the chat's channel.
        pubsub->addChannelsToGroup("cg-messages-101", {"chat-c1"});
        pubsub->addChannelsToGroup("cg-presence-101", {"chat-c1"});
        server.route("POST", "/api/v1/settings/all-configs/", 200,
                     ok({{"messenger_config",
                          {{"keys",
                            {{"subscribeKey", kSubscribeKey},
                             {"publishKey", "pub-c-server-only"},
                             {"apiKey", "auth-101"},
                             {"uuid", "101-device"},
                             {"origin", pubsub->origin()}}},
                           {"typing_interval", 3},
                           {"channels",
                            {{"notifications", "notifications-101"},
                             {"messages", "cg-messages-101"},
                             {"presence", "cg-presence-101"},
                             {"status", "cg-status-101"}}}}}}));
        // The session is created for profile "101", the same member as in the chat's JSON, so
        // "202" is the partner. A false result is the expected one here.
        EXPECT_FALSE(sessionStorage->createCurrentSessionFromResponse(
            {{"token", "token-101"}, {"profile", {{"first_name", "Ada"}, {"unique_id", "101"}}}}));
        services->applicationSetupService()->performLoginActions();
    }
    // Resets the client before stopping the server it talks to. The reachability source and the
    // main loop's timers are shared by the whole process, so what a test left in them would reach
    // the next one.
    ~ChatLiveScreenTest() override {
        std::dynamic_pointer_cast<QVPubNubServiceImplementation>(services->pubNubService())
            ->resetConfiguration();
        pubsub->stop();
        platform::ReachabilityMonitor::shared()->setSource(nullptr);
        // The client's heartbeat waits on the main loop's timers.
        platform::RunLoop::main().cancelAllTimers();
    }

    // Opens c1 from the banner once the client's long poll waits on the chat's presence.
    void openLiveChat(bool group, int messages = 3) {
        serveChat(messages);
        showTabBar();
        chat = BaseObject::objectWithProperties<QVChat>(liveChatJSON(group));
        ASSERT_TRUE(chat);
        waitForTheNetworksFirstReport();
        presentChat(chat, "hello " + std::to_string(messages));
        // A subscribe request with cursor "0" only fetches a starting point and is answered at
        // once. A later cursor means the client is listening from a known position, so an event
        // published after this wait is not lost. The rfind call at position 0 is a prefix test.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            for (const auto& request : pubsub->requests()) {
                if (request.path.rfind("/v2/subscribe/", 0) == 0 &&
                    request.param("channel-group").find("cg-presence-101") != std::string::npos &&
                    !request.param("tt").empty() && request.param("tt") != "0")
                    return true;
            }
            return false;
        }));
    }
    // Reads the title again on each poll and returns the outcome, so a caller can decide whether a
    // miss ends the test.
    bool subtitleBecomes(const std::string& subtitle) {
        return qvtest::runMainLoopUntil([&] { return screen->titleView->subtitle() == subtitle; });
    }

    std::unique_ptr<qvserver::PubSubServer> pubsub;
    // Replaced on each opening; tests watch its online flag directly where the subtitle does not
    // tell the two states apart.
    std::shared_ptr<QVChat> chat;
};

} // namespace

// A one-to-one chat reads "Online" while the partner's device is in it and "Offline" once it
// leaves; the member's own devices say nothing. A group counts its members whoever is there.
TEST_F(ChatLiveScreenTest, ThePartnersPresenceShowsUnderTheTitleLive) {
    struct Case {
        bool group;
        std::string offline;
        std::string online;
    };
    for (const auto& c : {Case{false, "Offline", "Online"}, Case{true, "3 members", "3 members"}}) {
        SCOPED_TRACE(c.group ? "group" : "one-to-one");
        openLiveChat(c.group);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(subtitleBecomes(c.offline)) << screen->titleView->subtitle();

        pubsub->join("202-phone", {"chat-c1"});
        // Waits on the flag rather than the subtitle, because a group reads "3 members" both
        // before and after the join.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return chat->isOnline; }));
        ASSERT_TRUE(subtitleBecomes(c.online)) << screen->titleView->subtitle();
        // The member's own tablet joins before the partner leaves, so the channel is never empty.
        // If that device counted as the partner, the flag would stay true and the wait below would
        // fail.
        pubsub->join("101-tablet", {"chat-c1"});
        pubsub->leave("202-phone", {"chat-c1"});
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !chat->isOnline; }))
            << "the member's own device counted as the partner";
        EXPECT_TRUE(subtitleBecomes(c.offline)) << screen->titleView->subtitle();

        // The publish/subscribe server lives through both cases, so the tablet has to leave or it
        // would still be in the channel for the group.
        pubsub->leave("101-tablet", {"chat-c1"});
        tabBar->dismissViewControllerAnimated(false);
        drain();
        screen.reset();
    }
}

// The partner's typing shows as a line under the newest row, inside the list's visible part and
// above the bar, whether the list is short or longer than the screen.
TEST_F(ChatLiveScreenTest, ThePartnersTypingShowsUnderTheNewestRow) {
    for (int messages : {3, 30}) {
        SCOPED_TRACE(std::to_string(messages) + " messages");
        openLiveChat(false, messages);
        ASSERT_FALSE(HasFatalFailure());
        screen->endEditing();
        drain();
        // The event carries only the sender's id, "202"; the name in the expected notice has to
        // come from what the client knows of the chat. The id differs by turn, so the second event
        // is distinct from the first.
        pubsub->publish("chat-c1", {{"id", "evt-typing-" + std::to_string(messages)},
                                    {"chat_id", "c1"},
                                    {"type", "TYPING"},
                                    {"from", "202"},
                                    {"sent", "2026-01-01T11:00:00Z"}});
        const auto label = screen->typingNoticeLabel;
        const auto inWindow = [](const std::shared_ptr<platform::View>& view) {
            return view->convertRectToView(view->bounds(), nullptr);
        };
        // True only when every condition holds at once: the right text, a top edge no higher than
        // the newest row's bottom, a place within the list's frame, and a list at rest. Half a
        // point allows for rounding, and the null check covers a list without a bubble.
        const auto shown = [&] {
            drain();
            const auto notice = inWindow(label);
            const auto list = inWindow(screen->tableView);
            const auto newest = lastBubble();
            return label->text() == "Caspian Aldermere is typing..." && newest &&
                   notice.origin.y >= inWindow(newest).maxY() - 0.5 &&
                   notice.origin.y >= list.origin.y && notice.maxY() <= list.maxY() + 0.5 &&
                   !screen->tableView->isDecelerating();
        };
        EXPECT_TRUE(qvtest::runMainLoopUntil(shown))
            << "the notice at " << inWindow(label).origin.y << ".." << inWindow(label).maxY()
            << ", the list ends at " << inWindow(screen->tableView).maxY();
        tabBar->dismissViewControllerAnimated(false);
        drain();
        screen.reset();
    }
}

// In a group, a member who joins shows as a line under today's date, and a message of the same
// day that follows it comes without a second date.
TEST_F(ChatLiveScreenTest, AMessageAfterAnEventOfTheSameDayHasNoSecondDate) {
    openLiveChat(true);
    ASSERT_FALSE(HasFatalFailure());
    // Gives the current time in UTC, to match the "Z" at the end of the stamp; local time could
    // name another day.
    const auto now = [] {
        const std::time_t seconds =
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
        return std::string(text);
    };
    pubsub->publish("chat-c1", {{"id", "evt-joined"},
                                {"chat_id", "c1"},
                                {"type", "USER_JOINED"},
                                {"from", "202"},
                                {"title", "Odalys joined"},
                                {"members", {{{"profileId", "404"}, {"name", "Odalys"}}}},
                                {"sent", now()}});
    // The event must be on screen before the message is published, so the message really is the
    // later of the two.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return listedRows().back() == "Odalys joined"; }));
    pubsub->publish("chat-c1", {{"id", "m-live"},
                                {"local_uuid", "m-live"},
                                {"chat_id", "c1"},
                                {"messageText", "welcome"},
                                {"sendOn", now()},
                                {"sender", {{"profileId", "202"}, {"name", "Caspian"}}}});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return listedRows().back() == "welcome"; }));
    const auto rows = listedRows();
    const auto joined = std::find(rows.begin(), rows.end(), "Odalys joined");
    // The event cannot be the first row, both because its date belongs above it and because the
    // step back to the previous row needs one to exist.
    ASSERT_NE(joined, rows.begin());
    EXPECT_TRUE(std::prev(joined)->starts_with("day ")) << "the event's day has no date";
    // Compares everything from the event to the end, so a second date between the two rows, or
    // anything after them, fails.
    EXPECT_EQ(std::vector<std::string>(joined, rows.end()),
              (std::vector<std::string>{"Odalys joined", "welcome"}));
}

// Losing the network reads "No internet"; regaining it reads "Connecting..." while the newest
// page is asked for again, and the chat's own line once that page came.
TEST_F(ChatLiveScreenTest, ALostNetworkReadsNoInternetUntilTheNewestPageComesBack) {
    openLiveChat(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(subtitleBecomes("Offline"));
    auto monitor = platform::ReachabilityMonitor::shared();
    // The source is replaced before monitoring starts, so that the status it reports is the
    // unreachable one.
    monitor->setSource([] { return platform::ReachabilityStatus::NotReachable; });
    QVReachability::startMonitoring();
    ASSERT_TRUE(subtitleBecomes("No internet")) << screen->titleView->subtitle();

    const auto asked = [&] {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == "/api/v1/messenger/history/c1/";
        return count;
    };
    const size_t before = asked();
    // The gate holds back the answer, so "Connecting..." lasts until the test has seen it; an
    // immediate answer could replace it between two polls.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    qvtest::LoopbackServer::Answer held;
    held.gate = gate;
    // Message 4 was not in the three served at first, so its row can only come from this reload.
    held.body = ok({{"messages",
                     {chattest::chatScreenEntry("hello 4", "202", 4),
                      chattest::chatScreenEntry("hello 3", "202", 3)}}});
    server.route("GET", "/api/v1/messenger/history/c1/", held);
    monitor->simulateStatus(platform::ReachabilityStatus::ReachableViaWiFi);
    // Both outcomes are kept and asserted only after the gate is open. A failed ASSERT here would
    // end the test with the server's answer still held back.
    const bool connecting = subtitleBecomes("Connecting...");
    const bool reloaded = qvtest::runMainLoopUntil([&] { return asked() > before; });
    gate->open();
    ASSERT_TRUE(connecting) << screen->titleView->subtitle();
    ASSERT_TRUE(reloaded) << "the newest page was not asked for again";
    // The partner never joined in this test, so the chat's own line is "Offline" again.
    EXPECT_TRUE(subtitleBecomes("Offline")) << screen->titleView->subtitle();
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        return !texts.empty() && texts.back() == "hello 4";
    }));
}

namespace {

// Links to a chat, as a notice or a web page names them, on the tab bar.
class ChatLinkTest : public chattest::ChatScreenFixture {
protected:
    // The tabs behind the chat load: a tab whose load failed would put its own connection bar,
    // and its retries, in the place of the chat's, at a moment that depends on the machine.
    ChatLinkTest() {
        // An empty feed without a next page, and an empty notifications list below, let those tabs
        // finish loading successfully.
        feedAnswer = feedPage({}, std::nullopt);
        server.route("GET", "/api/v1/notifications/", 200,
                     ok({{"records", nlohmann::json::array()}, {"from", nullptr}}));
    }
    // Returns whether the link service took the link; the chat itself arrives later and has to be
    // waited for.
    bool follow(const std::string& link) {
        return services->linkServiceSingleton()->handleURL(platform::URL::parse(link));
    }
    size_t requestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == path;
        return count;
    }
    // Null has two meanings here: no snack window exists, or the bar now showing is of another
    // kind.
    static std::shared_ptr<QVNoConnectionSnackBar> connectionErrorBar() {
        auto window = KVBSnacks::sharedInstance()->snacksWindow();
        return window ? std::dynamic_pointer_cast<QVNoConnectionSnackBar>(
                            window->activeSnackBarContentView())
                      : nullptr;
    }
};

} // namespace

// A chat link asks the server what its slug names and opens that chat; a member's chat link opens
// the one-to-one chat the server makes or finds for that member.
TEST_F(ChatLinkTest, ASlugAndAMembersIDOpenTheirChat) {
    serveChat(3);
    // Both routes return the same chat but under different keys, "obj" for a slug and "chat" for a
    // member, so each path through the client must read its own.
    server.route("POST", "/api/v1/data/deeplink/", 200, ok({{"obj", liveChatJSON(false)}}));
    server.route("POST", "/api/v1/messenger/chat/", 200, ok({{"chat", liveChatJSON(false)}}));
    showTabBar();
    struct Case {
        std::string link;
        std::string path;
        std::string parameter;
        std::string value;
    };
    // The web link must be sent on as "messages/chat_c1", without host or leading slash. The
    // second link has an empty host and an upper-case "CHAT", so the kind of link must be
    // recognised whatever its case, while the member's id goes out unchanged.
    for (const auto& c :
         {Case{"https://www.quovana.com/messages/chat_c1", "/api/v1/data/deeplink/", "url",
               "messages/chat_c1"},
          Case{"quovana:///CHAT/prof_202", "/api/v1/messenger/chat/", "profile_id", "prof_202"}}) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(follow(c.link));
        ASSERT_TRUE(findPresentedChat());
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            const auto texts = rowTexts();
            return !texts.empty() && texts.back() == "hello 3";
        }));
        EXPECT_EQ(screen->titleView->title(), "Caspian Aldermere");
        // The request log grows over both turns, but each case has a path of its own, so one
        // request is still the right count in the second turn.
        ASSERT_EQ(requestsTo(c.path), 1u);
        for (const auto& request : server.requests()) {
            if (request.path == c.path) {
                EXPECT_EQ(request.param(c.parameter), c.value);
            }
        }
        tabBar->dismissViewControllerAnimated(false);
        drain();
        screen.reset();
    }
}

// A slug that names something other than a chat opens nothing in its place: the loader stops, the
// connection bar offers a retry, and the retry finds the chat once the server answers one.
TEST_F(ChatLinkTest, ASlugNamingNoChatOffersARetryThatFindsTheChat) {
    serveChat(3);
    // Holds the answer until bars left by other tabs are closed; otherwise the chat's own
    // connection bar could come up first and be closed along with them.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    qvtest::LoopbackServer::Answer news;
    news.gate = gate;
    news.body = ok({{"obj", {{"uniqueId", "news_1"}, {"type", "NEWS"}, {"title", "A news"}}}});
    server.route("POST", "/api/v1/data/deeplink/", news);
    showTabBar();
    ASSERT_TRUE(follow("https://www.quovana.com/messages/chat_c1"));
    ASSERT_TRUE(findPresentedChat());
    // The result is stored and asserted after the gate opens, so that a failure does not leave the
    // server holding its answer.
    const bool asked =
        qvtest::runMainLoopUntil([&] { return requestsTo("/api/v1/data/deeplink/") == 1; });
    drain();
    // Only the chat's own bar counts, not one the tabs left.
    presentationtest::closeSnackBars();
    gate->open();
    ASSERT_TRUE(asked);
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return screen->loaderView->isHidden() && connectionErrorBar() != nullptr; }));
    EXPECT_TRUE(rowTexts().empty());
    // The slug gave no chat, so there is no id to ask a history for; a request here would mean the
    // news item was taken for one.
    EXPECT_EQ(requestsTo("/api/v1/messenger/history/c1/"), 0u);

    server.route("POST", "/api/v1/data/deeplink/", 200, ok({{"obj", liveChatJSON(false)}}));
    // The bar slides in before its retry takes taps.
    platform::TouchSynthesizer finger;
    // Does nothing until the bar exists and a hit test at the button's centre returns the button
    // itself. While the bar is still moving in, a tap there could fall on something else.
    const auto tapRetry = [&] {
        auto bar = connectionErrorBar();
        if (!bar) return;
        auto retry = bar->retryButton();
        auto barWindow = retry->window();
        const auto size = retry->bounds().size;
        if (barWindow && barWindow->hitTest(retry->convertPointToView(
                             {size.width / 2, size.height / 2}, nullptr)) == retry)
            finger.tapView(retry);
    };
    // The condition also acts: each poll without the expected row tries the retry again, so a tap
    // that came too early is made good by a later one.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        if (!texts.empty() && texts.back() == "hello 3") return true;
        tapRetry();
        return false;
    }));
    EXPECT_EQ(screen->titleView->title(), "Caspian Aldermere");
    // At least two, the first request and one retry; the repeated taps above may add more, so an
    // exact count would be wrong.
    EXPECT_GE(requestsTo("/api/v1/data/deeplink/"), 2u);
}
