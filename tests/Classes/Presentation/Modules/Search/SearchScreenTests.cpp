/*
 * Tests the search screens against a loopback server whose answers the tests write themselves.
 * SearchScreenTest registers the answers, opens search from the feed's magnifier and sends keys
 * and touches; the tests then compare the table's items and the number of requests with what they
 * expect. Gates hold single answers back, so a test decides the order in which replies arrive.
 * Server requests are counted on arrival and client answers through a timing observer, so "sent"
 * and "answered" can be waited for separately. Except for the field's own setup, the helpers that
 * read the screen need openSearch to have succeeded first.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchService.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewController.h"
#include "Classes/Presentation/Modules/SearchMain/Presenter/QVSearchMainPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/Cells/QVSearchAutocompleteBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesItemTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/Cells/QVSearchSectionHeaderTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HTTPTiming.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextInput.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using qvtest::LoopbackServer;

// This path is also the beginning of the typeahead path, so a search by substring has to exclude
// the other one, as waitForAnswers does.
constexpr const char* kSearchPath = "/api/v1/search/";
constexpr const char* kTypeaheadPath = "/api/v1/search/typeahead/";

using Gates = std::map<std::string, std::shared_ptr<LoopbackServer::Gate>>;

// The feed's magnifier, the search screen it opens and the loopback server behind the registry's
// real search services.
class SearchScreenTest : public liststest::ListsTabFixture {
protected:
    // The tabs under the search screen load: a tab whose load failed would put its connection
    // bar, and its retries' bars, over the search bar at a moment that depends on the machine.
    SearchScreenTest() {
        feedAnswer = feedPage({}, std::nullopt);
        server.route("GET", "/api/v1/notifications/", 200,
                     ok({{"records", nlohmann::json::array()}, {"from", nullptr}}));
        // The observer holds its own shared pointer to the list and not the fixture, so a
        // notification that comes late still writes to living memory.
        answersToken_ = platform::HTTPTimingObservers::shared().addObserver(
            [answers = answers_](const platform::HTTPTiming& timing) {
                // The list is written here and read by waitForAnswers; the mutex lets the
                // notification come from a thread other than the test's.
                std::lock_guard lock(answers->mutex);
                answers->urls.push_back(timing.url);
            });
    }
    ~SearchScreenTest() override {
        // The observer list is shared by the whole process; without this, the requests of later
        // tests would still be recorded here.
        platform::HTTPTimingObservers::shared().removeObserver(answersToken_);
    }

    // Suggestions are "<text> one" and "<text> two"; each held back by its text's gate.
    void serveSuggestions(Gates gates = {}) {
        // The handler copies the map, but the copies point to the same gates, so a test can open a
        // gate through its own map after this call.
        server.route("GET", kTypeaheadPath, [gates](const LoopbackServer::Request& request) {
            const std::string text = request.param("q");
            LoopbackServer::Answer answer;
            // A text without a gate is answered at once. With a gate for "bo" alone, "b" gets its
            // suggestions while "bo" waits.
            if (auto gate = gates.find(text); gate != gates.end()) answer.gate = gate->second;
            answer.body = ok({{"result", {text + " one", text + " two"}}});
            return answer;
        });
    }
    // A news block of `count` results per text ("<text>-1"...), held back by the text's gate; a
    // text listed in `failing` gets a server error.
    void serveResults(Gates gates = {}, std::vector<std::string> failing = {}, int count = 3) {
        server.route("GET", kSearchPath, [=](const LoopbackServer::Request& request) {
            const std::string text = request.param("q");
            LoopbackServer::Answer answer;
            // The gate is set before the failure is chosen, so a server error can be held back as
            // well; the dropped-answer test relies on that for "ab".
            if (auto gate = gates.find(text); gate != gates.end()) answer.gate = gate->second;
            if (std::find(failing.begin(), failing.end(), text) != failing.end()) {
                answer.status = 500;
                answer.body = envelope(false);
                return answer;
            }
            // The ids carry the searched text, so a row shows which request it came from: "bonds"
            // with a count of 3 gives "bonds-1", "bonds-2" and "bonds-3".
            std::vector<std::string> ids;
            for (int i = 1; i <= count; ++i)
                ids.push_back(text + "-" + std::to_string(i));
            // One block, and a null "from" to say that no further page follows.
            answer.body = ok({{"result", {block("NEWS", ids)}}, {"from", nullptr}});
            return answer;
        });
    }

    // Taps the feed's magnifier and waits for the search screen on top.
    void openSearch() {
        // The device keeps them between runs.
        services->searchService()->removeLastSearches();
        showTabBar();
        // A fatal assertion inside showTabBar leaves that function alone, so the failure has to be
        // checked here before tabBar is used.
        ASSERT_FALSE(HasFatalFailure());
        // The feed's page is in before the member leaves it.
        ASSERT_TRUE(waitForAnswers("/api/v1/stream/summary/", 1));
        auto magnifier = tabBar->navigationItem()->rightBarButtonItem();
        ASSERT_TRUE(magnifier && magnifier->view()) << "the feed's bar has no magnifier";
        ASSERT_TRUE(tap(magnifier->view()));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            return std::dynamic_pointer_cast<QVSearchMainViewController>(topController()) !=
                   nullptr;
        }));
        // Set as the last step: after an early return above, screen is still null, which is why
        // tests check it before they use it.
        screen = std::dynamic_pointer_cast<QVSearchMainViewController>(topController());
        drain();
    }
    // Dereferences screen, so it is valid after a successful openSearch.
    std::shared_ptr<platform::TextField> field() const {
        return screen->searchBar->searchTextField();
    }
    // One key at a time, as the keyboard sends them.
    void type(const std::string& text) {
        // Works on single bytes, so the text has to be ASCII. The main queue is drained after each
        // key, so the screen reacts to each prefix: "bonds" leads to five typeahead requests.
        for (char c : text) {
            field()->insertText(std::string(1, c));
            drain();
        }
    }
    void pressSearch() {
        field()->pressReturn();
        drain();
    }
    // Collects the items of the given class or of a class derived from it, in table order, whether
    // or not their rows are visible. No manager gives an empty list.
    template <class Item> std::vector<std::shared_ptr<Item>> rowsOf() const {
        std::vector<std::shared_ptr<Item>> rows;
        auto manager = screen->dataDisplayManager->tableViewManager();
        for (const auto& section :
             manager ? manager->sectionItems() : KVBTableViewManager::SectionItems{})
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<Item>(cell)) rows.push_back(row);
        return rows;
    }
    std::vector<std::string> suggestionTexts() const {
        std::vector<std::string> texts;
        // A suggestion without a text is listed as an empty string, so a comparison still notices
        // the extra row.
        for (const auto& row : rowsOf<QVSearchAutocompleteBaseTableViewCellItem>())
            texts.push_back(row->object->string.value_or(""));
        return texts;
    }
    std::vector<std::string> resultIDs() const {
        std::vector<std::string> ids;
        for (const auto& row : rowsOf<QVSearchBaseTableViewCellItem>())
            ids.push_back(row->searchObject->uniqueID.value_or(""));
        return ids;
    }
    // Reads the pull-to-refresh control at the top of the table; a table without one counts as
    // idle.
    bool indicatorRuns() const {
        auto control = RefreshControls::pullToRefreshControl(*screen->tableView);
        return control && control->isLoading();
    }
    // Compares the whole path, so typeahead requests are not counted as searches. A request whose
    // answer is still held by a gate is already counted.
    size_t requestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.requests())
            if (request.path == path) ++count;
        return count;
    }
    // The count is the total since the test began, not the number of new requests. Success says
    // that the server has them, not that they were answered.
    bool waitForRequests(const std::string& path, size_t count) {
        const bool sent = qvtest::runMainLoopUntil([&] { return requestsTo(path) >= count; });
        drain();
        return sent;
    }
    // Waits until the client received that many answers from the path and handed them on.
    bool waitForAnswers(const std::string& path, size_t count) {
        const bool answered = qvtest::runMainLoopUntil([&] {
            std::lock_guard lock(answers_->mutex);
            // The recorded value is a full address, so the path is looked for inside it. For the
            // search path, addresses that contain the typeahead path are left out, or each typed
            // letter would count as a search.
            return size_t(std::count_if(answers_->urls.begin(), answers_->urls.end(),
                                        [&](const std::string& url) {
                                            return url.find(path) != std::string::npos &&
                                                   (path != kSearchPath ||
                                                    url.find(kTypeaheadPath) == std::string::npos);
                                        })) >= count;
        });
        // An answer is parsed on a background queue, handed to the main queue, mapped on another
        // and handed back: each hop is passed before the screen is looked at.
        for (int hop = 0; hop < 3; ++hop) {
            // Each round sends a marker through a background queue and back to the main queue.
            // Three hops for two priorities make six round trips, taken one after another.
            for (auto priority :
                 {platform::QueuePriority::Default, platform::QueuePriority::High}) {
                bool passed = false;
                platform::DispatchQueue::global(priority)->async([&passed] {
                    platform::DispatchQueue::main()->async([&passed] { passed = true; });
                });
                if (!qvtest::runMainLoopUntil([&] { return passed; })) return false;
            }
        }
        settle();
        drain();
        // The hops are run even when the wait ran out, and the caller then gets false from here.
        return answered;
    }
    // Taps the row of the table on screen, scrolled into view.
    bool tapRow(const std::shared_ptr<platform::TableView>& table, platform::IndexPath path) {
        // Without animation the scroll position is final at once, and the layout after it brings
        // the row's cell into being before it is fetched.
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table->layoutIfNeeded();
        auto cell = table->cellForRowAtIndexPath(path);
        // A path without a cell gives false, so the caller's assertion fails and nothing is
        // tapped.
        return cell && tap(cell);
    }
    // The index path of the first row of that item class.
    template <class Item> std::optional<platform::IndexPath> pathOfFirst() const {
        // Unlike rowsOf, this does not check the manager for null, so the table must have been
        // filled before.
        auto manager = screen->dataDisplayManager->tableViewManager();
        const auto& sections = manager->sectionItems();
        // Returns from inside the loops at the first match, so the lowest section wins and then
        // the lowest row. A header at row 0 and a result at row 1 of section 0 give row 1, section
        // 0 for the result class.
        for (size_t s = 0; s < sections.size(); ++s) {
            const auto& cells = sections[s]->cellItems();
            for (size_t r = 0; r < cells.size(); ++r)
                if (std::dynamic_pointer_cast<Item>(cells[r]))
                    return platform::IndexPath::indexPathForRowInSection(int64_t(r), int64_t(s));
        }
        return std::nullopt;
    }

    std::shared_ptr<QVSearchMainViewController> screen;

private:
    // The list and its mutex live in one object, so the observer and the fixture can share both
    // through a single pointer.
    struct Answers {
        std::mutex mutex;
        std::vector<std::string> urls;
    };
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
    platform::HTTPTimingObservers::Token answersToken_{};
};

// Covers the screen before anything is typed. The hint and the table exclude each other here, and
// the navigation bar is hidden on this screen, so the way back is the Cancel button; returning has
// to show the bar again.
TEST_F(SearchScreenTest, TheMagnifierOpensSearchOnTheHintWithTheKeyboardAndCancelReturns) {
    openSearch();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->initialStatePlaceholderLabel->isHidden()) << "no last searches yet";
    EXPECT_TRUE(screen->tableView->isHidden());
    EXPECT_TRUE(field()->isFirstResponder()) << "the keyboard comes up for the search field";
    EXPECT_TRUE(window->navigation->isNavigationBarHidden());
    ASSERT_TRUE(tap(screen->cancelButton));
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return topController() == tabBar; }))
        << "Cancel returns to the feed";
    EXPECT_FALSE(window->navigation->isNavigationBarHidden());
}

// A search longer than the field scrolls in it: as each key is typed the caret stays inside the
// field, short of its clear button, and left of "Cancel".
TEST_F(SearchScreenTest, TheCaretOfALongSearchStaysInsideTheField) {
    serveSuggestions();
    openSearch();
    ASSERT_TRUE(screen);
    // At 55 characters the text is meant to outgrow the field, so the later keys test the
    // scrolling and the first ones the plain case.
    const std::string search = "infrastructure debt funds in southern Europe since 2019";
    for (char c : search) {
        auto keyboard = platform::TextInput::firstResponderInput();
        // Checked before each key: the key goes to whatever holds the focus, so a lost focus would
        // otherwise show up as a wrong caret position.
        ASSERT_EQ(keyboard, field()) << "the keyboard left the search field";
        keyboard->insertText(std::string(1, c));
        drain();
        const auto inWindow = [&](const platform::Rect& rect) {
            // Converting to the null view gives window coordinates, one common space for the
            // field, its clear button and the Cancel button, which have different parents.
            return field()->convertRectToView(rect, nullptr);
        };
        const auto caret =
            inWindow(field()->caretRectForPosition(field()->selectedTextRange()->end()));
        const auto shown = inWindow(field()->bounds());
        const auto typed = std::to_string(field()->text().size()) + " characters typed";
        EXPECT_GE(caret.minX(), shown.minX()) << typed;
        EXPECT_LE(caret.maxX(), shown.maxX()) << typed;
        // Fatal, because the comparison with the clear button's edge means something only while
        // the button is shown.
        ASSERT_TRUE(field()->isClearButtonVisible());
        // Tighter than the check against the field's right edge, since the clear button lies
        // inside the field.
        EXPECT_LE(caret.maxX(),
                  inWindow(field()->clearButtonRectForBounds(field()->bounds())).minX())
            << typed;
        EXPECT_LT(
            caret.maxX(),
            screen->cancelButton->convertRectToView(screen->cancelButton->bounds(), nullptr).minX())
            << typed;
    }
    EXPECT_EQ(field()->text(), search);
}

// Replies may come back in any order: only the text on screen gets its suggestions, and the
// indicator ends with them.
TEST_F(SearchScreenTest, SuggestionsAnsweredOutOfOrderShowOnlyTheCurrentText) {
    // The gates start closed, one for each prefix that typing "abc" sends.
    Gates gates{{"a", std::make_shared<LoopbackServer::Gate>()},
                {"ab", std::make_shared<LoopbackServer::Gate>()},
                {"abc", std::make_shared<LoopbackServer::Gate>()}};
    serveSuggestions(gates);
    openSearch();
    type("a");
    EXPECT_TRUE(indicatorRuns()) << "the first letter runs the indicator";
    type("bc");
    // All three requests are at the server before a gate opens, so the order of the answers is
    // decided by the gates alone.
    ASSERT_TRUE(waitForRequests(kTypeaheadPath, 3));
    // The newest text is answered first; the two older answers then come while its suggestions are
    // on screen, which is when they could overwrite them.
    gates["abc"]->open();
    // The answer reaches the screen on a later turn of the main loop than the transfer's end.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return suggestionTexts() == std::vector<std::string>{"abc one", "abc two"};
    }));
    gates["ab"]->open();
    gates["a"]->open();
    // Waits until the outdated answers have passed through the client. Without this the next check
    // could succeed just because they had not arrived yet.
    ASSERT_TRUE(waitForAnswers(kTypeaheadPath, 3));
    EXPECT_EQ(suggestionTexts(), (std::vector<std::string>{"abc one", "abc two"}));
    EXPECT_FALSE(indicatorRuns());
    EXPECT_EQ(requestsTo(kSearchPath), 0u) << "typing asks for no results";
}

// Results used to stay when a newer search failed: the earlier term's answer filled the list.
TEST_F(SearchScreenTest, AnAnswerForAnEarlierTermIsDroppedEvenWhenTheNewerSearchFails) {
    Gates gates{{"a", std::make_shared<LoopbackServer::Gate>()},
                {"ab", std::make_shared<LoopbackServer::Gate>()}};
    serveSuggestions();
    // "ab" is both gated and failing, so its error comes when the test opens the gate, after the
    // answer for "a".
    serveResults(gates, {"ab"});
    openSearch();
    type("a");
    pressSearch();
    // The search key took the focus from the field, so it is tapped before the next letter; "b"
    // then makes the text "ab".
    ASSERT_TRUE(tap(field()));
    type("b");
    pressSearch();
    ASSERT_TRUE(waitForRequests(kSearchPath, 2));
    // The earlier term is answered while the newer one still runs; then the newer one fails.
    gates["a"]->open();
    // One answer means that of "a", as "ab" is still held. Its rows would be "a-1" to "a-3", so an
    // empty list shows that they were dropped.
    ASSERT_TRUE(waitForAnswers(kSearchPath, 1));
    EXPECT_TRUE(resultIDs().empty());
    gates["ab"]->open();
    ASSERT_TRUE(waitForAnswers(kSearchPath, 2));
    // The failed search brings no rows of its own, so any row here would belong to the earlier
    // term.
    EXPECT_TRUE(resultIDs().empty()) << "the list shows another term's results";
    EXPECT_FALSE(indicatorRuns());
    EXPECT_EQ(requestsTo(kSearchPath), 2u);
}

// The search key used to ask twice when the indicator was idle: once itself, once through the
// indicator's refresh event.
TEST_F(SearchScreenTest, TheSearchKeySendsOneRequestForEachPress) {
    serveSuggestions();
    serveResults();
    openSearch();
    type("bonds");
    // Five letters give five suggestion requests. All of them have to be answered first, so that
    // the indicator can come to rest.
    ASSERT_TRUE(waitForAnswers(kTypeaheadPath, 5));
    // An idle indicator is the condition under test: the key then has to start it without causing
    // a second request.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !indicatorRuns(); }))
        << "the suggestions ended the indicator";
    pressSearch();
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return resultIDs() == std::vector<std::string>{"bonds-1", "bonds-2", "bonds-3"};
    }));
    EXPECT_FALSE(indicatorRuns());
    EXPECT_FALSE(field()->isFirstResponder()) << "the search key hides the keyboard";
    ASSERT_TRUE(tap(field()));
    // The text has not changed, so this also shows that the same term is asked for again on a
    // second press.
    pressSearch();
    ASSERT_TRUE(waitForAnswers(kSearchPath, 2));
    // The answer may still be on its way through the queues: the rows are what is waited for.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return resultIDs().size() == 3u; }));
    // Two presses, two requests; an extra one from the indicator would make this three or four.
    EXPECT_EQ(requestsTo(kSearchPath), 2u);
}

// A pick while the indicator ran for a pull used to send nothing and leave it turning.
TEST_F(SearchScreenTest, ASuggestionPickedWhileTheIndicatorRunsSearchesAndEndsIt) {
    // Only "bo" is held, so the suggestions for "b" are on screen while the next request is still
    // running.
    Gates gates{{"bo", std::make_shared<LoopbackServer::Gate>()}};
    serveSuggestions(gates);
    serveResults();
    openSearch();
    type("b");
    ASSERT_TRUE(waitForAnswers(kTypeaheadPath, 1));
    type("o");
    ASSERT_TRUE(waitForRequests(kTypeaheadPath, 2));
    // The member pulls the list of suggestions still on screen.
    auto table = screen->tableView;
    // Twelve steps of 15 points pull the list down by 180 points, starting near its top.
    ASSERT_TRUE(table->beginDrag({table->bounds().size.width / 2, 40}));
    for (int step = 0; step < 12; ++step)
        table->dragBy({0, 15});
    table->endDrag({0, 0});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return indicatorRuns(); }));
    drain();
    EXPECT_EQ(requestsTo(kSearchPath), 0u) << "a pull in suggestion mode searches nothing";
    auto suggestion = pathOfFirst<QVSearchAutocompleteBaseTableViewCellItem>();
    ASSERT_TRUE(suggestion);
    ASSERT_TRUE(tapRow(table, *suggestion));
    // The picked suggestion replaces the typed "bo" in the field, and the ids "b one-1" to "b
    // one-3" below show that this text was searched.
    EXPECT_EQ(screen->searchBar->text(), "b one");
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return resultIDs() == std::vector<std::string>{"b one-1", "b one-2", "b one-3"};
    }));
    EXPECT_FALSE(indicatorRuns());
    // The held suggestions arrive after the results are shown, so this checks that an outdated
    // typeahead answer cannot take the table back.
    gates["bo"]->open();
    ASSERT_TRUE(waitForAnswers(kTypeaheadPath, 2));
    EXPECT_EQ(resultIDs().size(), 3u) << "the late suggestions replaced the results";
    EXPECT_EQ(requestsTo(kSearchPath), 1u);
}

TEST_F(SearchScreenTest, ALastSearchRunsAgainAndAResultOpensInThePager) {
    serveSuggestions();
    serveResults();
    openSearch();
    type("esg");
    pressSearch();
    ASSERT_TRUE(waitForAnswers(kSearchPath, 1));
    ASSERT_TRUE(tap(field()));
    // Three deletions for the three letters of "esg" leave the field empty, which switches the
    // table to the last searches.
    for (int i = 0; i < 3; ++i) {
        field()->deleteBackward();
        drain();
    }
    auto lastSearches = rowsOf<QVSearchLastSearchesItemTableViewCellItem>();
    ASSERT_EQ(lastSearches.size(), 1u) << "clearing the text shows the last searches";
    EXPECT_EQ(lastSearches.front()->object->string, "esg");
    EXPECT_TRUE(screen->initialStatePlaceholderLabel->isHidden());
    // The path is dereferenced without a check; the assertion that exactly one last search exists
    // makes sure that there is one.
    ASSERT_TRUE(
        tapRow(screen->tableView, *pathOfFirst<QVSearchLastSearchesItemTableViewCellItem>()));
    EXPECT_EQ(screen->searchBar->text(), "esg");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return resultIDs().size() == 3; }));
    // One request from the search key and one from the tapped last search, so the earlier results
    // are not simply shown again.
    EXPECT_EQ(requestsTo(kSearchPath), 2u);
    ASSERT_TRUE(tapRow(screen->tableView, *pathOfFirst<QVSearchBaseTableViewCellItem>()));
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return topScene() == QVContentPagesStoryboards::kContentPagesScene;
    })) << "a result opens in the content pager";
}

// The member cleared the text before the results came: the last searches stay on screen.
TEST_F(SearchScreenTest, ResultsAnsweredAfterTheTextWasClearedLeaveTheLastSearches) {
    Gates gates{{"esg", std::make_shared<LoopbackServer::Gate>()}};
    serveSuggestions();
    serveResults(gates);
    openSearch();
    type("esg");
    pressSearch();
    // The search has to be at the server before the text is cleared, otherwise its answer could
    // not come late.
    ASSERT_TRUE(waitForRequests(kSearchPath, 1));
    ASSERT_TRUE(tap(field()));
    for (int i = 0; i < 3; ++i) {
        field()->deleteBackward();
        drain();
    }
    // The term is listed although its search has not been answered: it is the press that records
    // it, not the result.
    ASSERT_EQ(rowsOf<QVSearchLastSearchesItemTableViewCellItem>().size(), 1u);
    gates["esg"]->open();
    // Lets the late answer pass through the client completely, so the two checks after it see the
    // screen once the results could have changed it.
    ASSERT_TRUE(waitForAnswers(kSearchPath, 1));
    EXPECT_EQ(rowsOf<QVSearchLastSearchesItemTableViewCellItem>().size(), 1u);
    EXPECT_TRUE(resultIDs().empty()) << "the late results stay off screen";
}

TEST_F(SearchScreenTest, LastSearchesAreGoneForTheNextMember) {
    serveSuggestions();
    serveResults();
    openSearch();
    type("esg");
    pressSearch();
    ASSERT_TRUE(waitForAnswers(kSearchPath, 1));
    // Shows that there was something to remove; without it, the empty list at the end would prove
    // nothing about logging out.
    ASSERT_FALSE(services->searchService()->lastSearches().empty());
    ASSERT_TRUE(tap(screen->cancelButton));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topController() == tabBar; }));
    services->applicationSetupService()->performLogoutActions();
    drain();
    // Search is opened by hand here. openSearch clears the last searches itself and would make the
    // test pass whatever the logout did.
    auto magnifier = tabBar->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(tap(magnifier->view()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVSearchMainViewController>(topController()) != nullptr;
    }));
    // rowsOf reads through screen, so it must point to the newly opened screen and not to the one
    // that was cancelled.
    screen = std::dynamic_pointer_cast<QVSearchMainViewController>(topController());
    EXPECT_TRUE(rowsOf<QVSearchLastSearchesItemTableViewCellItem>().empty());
    EXPECT_FALSE(screen->initialStatePlaceholderLabel->isHidden());
}

// Content picked for a chat: Search closes towards the conversation, which then gets the object.
TEST_F(SearchScreenTest, InChatModeAPickedObjectClosesTowardsTheConversationFirst) {
    // The way back opens on the main queue's next turn: it is pending when the object arrives.
    struct Conversation : QVSearchMainModuleOutput {
        void didSelectContentObject(const std::shared_ptr<QVBaseObject>& object) override {
            // Notes at the moment of the call whether main queue work is pending, because the
            // order can no longer be seen once the queue has run.
            picked.push_back({object, platform::RunLoop::main().hasQueuedBlocks()});
        }
        std::vector<std::pair<std::shared_ptr<QVBaseObject>, bool>> picked;
    };
    serveSuggestions();
    serveResults();
    openSearch();
    auto conversation = std::make_shared<Conversation>();
    auto presenter = std::dynamic_pointer_cast<QVSearchMainPresenter>(screen->output);
    ASSERT_TRUE(presenter);
    // As the conversation screen's opener hands itself over.
    presenter->setModuleOutput(conversation);
    // The queue must be empty before the pick. A block left over from opening the screen would set
    // the flag below even if closing had not been started.
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    auto object = std::make_shared<QVFeedObject>();
    object->uniqueID = "news_1";
    // Calls the presenter directly, so no server answer or tapped row adds work to the main queue
    // around the pick.
    presenter->didSelectContentObject(object);
    drain();
    ASSERT_EQ(conversation->picked.size(), 1u);
    EXPECT_EQ(conversation->picked.front().first, object);
    // A true flag means that the closing was already queued when the object was handed over.
    EXPECT_TRUE(conversation->picked.front().second) << "closing comes before the object";
}

// A pull while a next page ran used to show the first stored block only.
TEST_F(SearchScreenTest, AHeaderOpensTheBlocksListAndAPullDuringANextPageShowsEveryPage) {
    auto nextPage = std::make_shared<LoopbackServer::Gate>();
    serveSuggestions();
    server.route("GET", kSearchPath, [nextPage](const LoopbackServer::Request& request) {
        LoopbackServer::Answer answer;
        // Three kinds of request share the path. Without filters it is the main search, answered
        // with n1 to n3; with filters and no offset, or "0", it is the first page of the block;
        // with another offset it is the next page.
        if (request.param("filters").empty()) {
            answer.body = ok({{"result", {block("NEWS", {"n1", "n2", "n3"})}}, {"from", nullptr}});
        } else if (request.param("from").empty() || request.param("from") == "0") {
            // The "from" value of 2 follows the two rows p1 and p2 and announces a next page; the
            // null in the branch below ends the list.
            answer.body = ok({{"result", {block("NEWS", {"p1", "p2"})}}, {"from", 2}});
        } else {
            // Only the next page is held back, so the pull can be made while that page is
            // certainly still loading.
            answer.gate = nextPage;
            answer.body = ok({{"result", {block("NEWS", {"p3", "p4"})}}, {"from", nullptr}});
        }
        return answer;
    });
    openSearch();
    type("bonds");
    pressSearch();
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return pathOfFirst<QVSearchSectionHeaderTableViewCellItem>().has_value(); }));
    auto header = pathOfFirst<QVSearchSectionHeaderTableViewCellItem>();
    ASSERT_TRUE(header);
    ASSERT_TRUE(tapRow(screen->tableView, *header));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVSearchDetailsViewController>(topController()) != nullptr;
    }));
    auto details = std::dynamic_pointer_cast<QVSearchDetailsViewController>(topController());
    EXPECT_EQ(details->title(), "NEWS : bonds");
    EXPECT_FALSE(window->navigation->isNavigationBarHidden());
    // Does for the details screen what resultIDs does for the main one, reading its sections
    // straight from the controller.
    auto rowIDs = [&] {
        std::vector<std::string> ids;
        for (const auto& section : details->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<QVSearchBaseTableViewCellItem>(cell))
                    ids.push_back(row->searchObject->uniqueID.value_or(""));
        return ids;
    };
    // Waits for p1 and p2 by name, because the list may still show rows from the main search, and
    // a check for "not empty" would accept those.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return rowIDs() == std::vector<std::string>{"p1", "p2"};
    })) << "the first page replaces the preview";
    auto table = details->tableView;
    auto bottom = RefreshControls::infiniteScrollingRefreshControl(*table);
    // The bottom control has to be enabled before the drag, as it is what asks for the next page
    // at the end of the list.
    ASSERT_TRUE(bottom && bottom->enabled()) << "a next page exists";
    // The member scrolls to the end of the list, then pulls it while the next page loads.
    ASSERT_TRUE(table->beginDrag({table->bounds().size.width / 2, 300}));
    // Twelve steps of -30 points move the finger up by 360 points, which scrolls towards the end
    // of the list.
    for (int step = 0; step < 12; ++step)
        table->dragBy({0, -30});
    table->endDrag({0, 0});
    // The third request is the next page, after the main search and the first page. Its arrival
    // proves that the page is running before the pull begins.
    ASSERT_TRUE(waitForRequests(kSearchPath, 3));
    // The list has to stop moving first, so that the second drag starts from rest. The result is
    // not checked, as the drag's own assertion follows.
    qvtest::runMainLoopUntil([&] { return !table->isDecelerating(); });
    ASSERT_TRUE(table->beginDrag({table->bounds().size.width / 2, 100}));
    // The opposite movement, 360 points down, pulls the list past its top while the page is still
    // held.
    for (int step = 0; step < 12; ++step)
        table->dragBy({0, 30});
    table->endDrag({0, 0});
    drain();
    // Opened after the pull has been handled, so the answer meets a screen on which both the page
    // and the pull are in progress.
    nextPage->open();
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return rowIDs() == std::vector<std::string>{"p1", "p2", "p3", "p4"};
    }));
    ASSERT_TRUE(waitForAnswers(kSearchPath, 3));
    // Checked again once the third answer has fully passed through, in case a later update cut the
    // list back to fewer pages.
    EXPECT_EQ(rowIDs(), (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
    // Still three, so the pull sent no request of its own.
    EXPECT_EQ(requestsTo(kSearchPath), 3u) << "the pull joined the running page";
}

} // namespace
