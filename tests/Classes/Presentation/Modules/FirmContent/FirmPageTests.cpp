/*
 * Works the firm page as a member does: it reaches a firm through the feed's pager, then
 * downvotes, reports and shares its jobs and opens the screens behind a job row. The page tests
 * start with openFirmFromFeed, which fills the shared page and presenter; showFirm and
 * firmWithJobs then load other firms into that same page. Jobs are located in the page's section
 * items, while swipes and taps go to the table's real cells and buttons. The firm shown is held in
 * the presenter's state and may be replaced by a later fetch. The last test checks the router's
 * choice of addresses without a page.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Share/QVHTMLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"
#include "Classes/BusinessLogic/Models/Share/QVTextActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVURLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/States/FirmContent/QVFirmContentState.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/Cells/QVFirmContentMainInfoTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/ManageInterests/Presenter/QVManageInterestsPresenter.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/ActivityViewController.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextInput.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <functional>

namespace {

// Each test gets a fresh fixture, so page starts out empty. openFirmFromFeed relies on this: an
// empty page means that no firm has been found yet.
class FirmPage : public contentpagestest::ContentPagesFixture {
protected:
    // Opens the pager from the feed's first firm row and waits for the firm's sections.
    // The pager lists the feed's firms among its other items: opens the first item and swipes on
    // to the first firm, then waits for the firm's sections.
    void openFirmFromFeed() {
        openFeed();
        const auto ids = feedObjectIDs();
        ASSERT_FALSE(ids.empty());
        ASSERT_TRUE(tapFeedRow(ids.front()));
        ASSERT_TRUE(waitFor([&] { return currentPage() != nullptr; }));
        // Each turn looks at the page on screen first and swipes only when it is not a firm. With
        // a firm in third place, two turns swipe and the third finds it. The limit ends the search
        // when the pager has no firm to offer.
        for (int swipe = 0; swipe < 60 && !page; ++swipe) {
            page = std::dynamic_pointer_cast<QVFirmContentViewController>(currentPage());
            if (!page) swipePages(true, 120);
        }
        ASSERT_TRUE(page) << "the pager shows no firm";
        // Waits for the table as well as the id, since the state may name a firm while its table
        // is still hidden.
        ASSERT_TRUE(waitFor([&] { return shownFirmID() && !page->tableView()->isHidden(); }))
            << "the firm page shows no firm";
        presenter = std::dynamic_pointer_cast<QVFirmContentPresenter>(page->output);
        ASSERT_TRUE(presenter);
    }

    // Takes the presenter from the page and not from the member variable, because openFirmFromFeed
    // calls this before it sets that variable. Without a page, a state or a firm in it the result
    // is empty, so waits can call it at any moment.
    std::optional<std::string> shownFirmID() const {
        auto shown =
            page ? std::dynamic_pointer_cast<QVFirmContentPresenter>(page->output) : nullptr;
        return shown && shown->state() && shown->state()->firm ? shown->state()->firm->uniqueID
                                                               : std::nullopt;
    }

    // Loads another firm into the page as the pager does when it reuses a page.
    bool showFirm(const std::string& uniqueID) {
        auto reference = std::make_shared<QVFeedFirm>();
        reference->uniqueID = uniqueID;
        reference->type = "FIRM";
        // The page is cleared before the presenter takes the new reference, and the fetch comes
        // last because it loads what was configured.
        page->prepareForReuse();
        presenter->configurePlaceholderWithObject(reference);
        presenter->fetchFreshContent();
        // The same id may be on the page from an earlier load, so the wait also asks for the state
        // in which fresh content has been rendered. It gives false when the firm does not load.
        return waitFor([&] {
            return shownFirmID() == uniqueID &&
                   presenter->moduleState() == QVFeedContentModuleStateFreshContentRendered &&
                   !page->tableView()->isHidden();
        });
    }

    // The first firm of the sample whose jobs number `count`.
    std::shared_ptr<QVFirm> firmWithJobs(size_t count) {
        for (int number = 1; number <= 24; ++number) {
            char id[16];
            std::snprintf(id, sizeof id, "firm_%04d", number);
            // The number is padded to four digits, so 7 gives "firm_0007". A firm that does not
            // load is passed over. The search works by loading, so the firm it returns is also the
            // one left on the page, and the tests rely on that when they count sections and rows
            // afterwards.
            if (!showFirm(id)) continue;
            auto firm = presenter->state()->firm;
            if (firm->jobs && firm->jobs->size() == count) return firm;
        }
        return nullptr;
    }

    // The rows on screen showing the job, and whether any section still holds it.
    size_t rowsShowing(const std::string& jobID) const {
        // Counts rather than stopping at the first match, so a test can tell one row from a
        // doubled one. Rows without a bookmark object are passed over.
        size_t rows = 0;
        for (const auto& section : page->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                    row && row->bookmarkObject() && row->bookmarkObject()->uniqueID == jobID)
                    ++rows;
        return rows;
    }

    // A row counts only if its bookmark object is a job, so actionable rows about something else
    // are left out. The cast of an empty pointer is empty too, which covers rows with no bookmark
    // object.
    size_t jobRowsShown() const {
        size_t rows = 0;
        for (const auto& section : page->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                    row && std::dynamic_pointer_cast<QVFeedJob>(row->bookmarkObject()))
                    ++rows;
        return rows;
    }

    // Drags the job's row open and taps its swipe button with the tag, as the member does; false
    // when the row or the button is not on screen.
    bool tapJobSwipeButton(const std::string& jobID, int64_t tag) {
        auto table = page->tableView();
        const auto sections = page->sectionItems();
        // The place of an item in the sections is used as its index path, so the table must show
        // the items in the same order: the second item of the third section becomes row 1 of
        // section 2. The first row with the job decides the result.
        for (size_t section = 0; section < sections.size(); ++section) {
            const auto cells = sections[section]->cellItems();
            for (size_t index = 0; index < cells.size(); ++index) {
                auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cells[index]);
                if (!row || !row->bookmarkObject() || row->bookmarkObject()->uniqueID != jobID)
                    continue;
                const auto path = platform::IndexPath::indexPathForRowInSection(
                    static_cast<int64_t>(index), static_cast<int64_t>(section));
                return tapSwipeButtonOfRow(table, path, tag);
            }
        }
        return false;
    }

    bool tapSwipeButtonOfRow(const std::shared_ptr<platform::TableView>& table,
                             const platform::IndexPath& path, int64_t tag) {
        // The table has a cell only for a row on screen, so the row is scrolled to the middle
        // without animation and laid out before its cell is asked for.
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table->layoutIfNeeded();
        auto cell =
            std::dynamic_pointer_cast<QVSwipeableTableViewCell>(table->cellForRowAtIndexPath(path));
        if (!cell) return false;
        // Share sits under the row's right edge, More under its left one.
        const bool right = tag < QVActionableTableViewCellItem::kReportTag;
        // The side follows from the order of the tags: those below kReportTag open the right edge,
        // kReportTag and those above it the left one. A new tag has to fit this split, or the
        // wrong side is dragged open and its button is not found.
        if (!presentationtest::dragRowSideways(*cell->scrollView(), cell->bounds().center(), right))
            return false;
        for (const auto& button : right ? cell->rightButtons() : cell->leftButtons())
            if (button->tag() == tag) return presentationtest::tapVisiblePartOf(button);
        return false;
    }

    // The titles of the sheet on screen, once it has come up.
    std::vector<std::string> sheetTitles() {
        // Waits until a sheet is there and its presentation has ended, then reads the topmost one.
        // The list is empty when no sheet came up; an action without a title gives an empty
        // string.
        std::vector<std::string> titles;
        if (!waitFor([] {
                auto alerts = platform::AlertController::presentedAlerts();
                return !alerts.empty() && !alerts.back()->isBeingPresented();
            }))
            return titles;
        for (const auto& action : platform::AlertController::presentedAlerts().back()->actions())
            titles.push_back(action->title().value_or(""));
        return titles;
    }

    bool tapSheetAction(const std::string& title) {
        // Called for its wait: once it returns titles, the sheet is fully up and can be tapped.
        if (sheetTitles().empty()) return false;
        const bool tapped =
            platform::AlertController::presentedAlerts().back()->tapActionWithTitle(title);
        // Lets work that the action has queued run before the caller looks at the result.
        presentationtest::drainMainQueue();
        return tapped;
    }

    // The sheet may be presented by the page or by the navigation controller, so both are asked.
    // The casts to the common base class are needed because a braced list must have one element
    // type.
    std::shared_ptr<platform::ActivityViewController> shownShareSheet() const {
        for (const auto& presenting :
             {std::static_pointer_cast<platform::ViewController>(page),
              std::static_pointer_cast<platform::ViewController>(window->navigation)})
            if (auto sheet = std::dynamic_pointer_cast<platform::ActivityViewController>(
                    presenting->presentedViewController()))
                return sheet;
        return nullptr;
    }

    std::shared_ptr<QVFirmContentViewController> page;
    std::shared_ptr<QVFirmContentPresenter> presenter;
};

TEST_F(FirmPage, AFeedFirmOpensItsPageWithTheHeaderAndTheFirmsSections) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    auto firm = presenter->state()->firm;
    EXPECT_EQ(presenter->moduleState(), QVFeedContentModuleStateFreshContentRendered);
    const auto sections = page->sectionItems();
    ASSERT_FALSE(sections.empty());
    // The labels can be read only from a real cell, so the header is looked for among the visible
    // ones, where a page just opened has it.
    std::shared_ptr<QVFirmContentMainInfoTableViewCell> header;
    for (const auto& cell : page->tableView()->visibleCells())
        if (auto found = std::dynamic_pointer_cast<QVFirmContentMainInfoTableViewCell>(cell))
            header = found;
    ASSERT_TRUE(header) << "no header row";
    EXPECT_EQ(header->titleLabel()->text(), firm->name.value_or(""));
    EXPECT_EQ(header->locationLabel()->text(), firm->location());
    // The count starts at 1 for the header's section and grows by one for each of members,
    // attributes and jobs that is present and not empty. A firm with members and jobs but no
    // attributes gives 3.
    size_t expected = 1;
    for (bool shown :
         {firm->members && !firm->members->empty(), firm->attributes && !firm->attributes->empty(),
          firm->jobs && !firm->jobs->empty()})
        expected += shown ? 1 : 0;
    EXPECT_EQ(sections.size(), expected);
    EXPECT_EQ(jobRowsShown(), firm->jobs ? firm->jobs->size() : 0);
}

TEST_F(FirmPage, DownvotingOneOfSeveralJobsRemovesItsRowAndTheOnlyJobRemovesTheSection) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    auto several = firmWithJobs(2);
    ASSERT_TRUE(several) << "no sample firm with two jobs";
    // Taken after firmWithJobs, which has left the firm on the page, and before the downvote that
    // might change it.
    const auto sectionsBefore = page->sectionItems().size();
    // The shared pointer keeps the job alive after it has left the firm's list, as its id is still
    // compared below.
    auto job = several->jobs->front();
    presenter->shouldDownvoteObject(job);
    ASSERT_TRUE(waitFor([&] { return rowsShowing(*job->uniqueID) == 0; }));
    EXPECT_EQ(page->sectionItems().size(), sectionsBefore);
    EXPECT_EQ(jobRowsShown(), 1u);
    // A repeated fetch of the same firm may have replaced the object shown since.
    auto shown = presenter->state()->firm;
    ASSERT_EQ(shown->uniqueID, several->uniqueID);
    // The state's firm must lose the job along with the page; otherwise rows built from it again
    // would bring the job back.
    ASSERT_EQ(shown->jobs->size(), 1u);
    EXPECT_NE(shown->jobs->front()->uniqueID, job->uniqueID);

    auto only = firmWithJobs(1);
    ASSERT_TRUE(only) << "no sample firm with one job";
    const auto sectionsWithJob = page->sectionItems().size();
    auto onlyJob = only->jobs->front();
    presenter->shouldDownvoteObject(onlyJob);
    ASSERT_TRUE(waitFor([&] { return rowsShowing(*onlyJob->uniqueID) == 0; }));
    // With its only job gone the jobs section has nothing left to show, so it goes as a whole: a
    // page of three sections is left with two.
    EXPECT_EQ(page->sectionItems().size(), sectionsWithJob - 1);
    shown = presenter->state()->firm;
    ASSERT_EQ(shown->uniqueID, only->uniqueID);
    // Both an absent list and an empty one count as no jobs.
    EXPECT_TRUE(!shown->jobs || shown->jobs->empty());
}

// Report on a job row opens the Report screen; the reason sent there reaches the server, and the
// job leaves the page like a downvoted one: its row, or with the firm's only job its section.
TEST_F(FirmPage, AReportedJobLeavesThePageLikeADownvotedOne) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    // Kept so that the return can be checked by identity: the same controller has to be on top
    // again once the report is sent.
    const auto pager = window->navigation->topViewController();
    const auto member = services->sessionStorage()->session()->user;
    ASSERT_TRUE(member && member->uniqueID);
    // An ASSERT inside the lambda leaves only the lambda, so the test checks for a fatal failure
    // after each call.
    const auto report = [&](const std::shared_ptr<QVFeedObject>& job, const std::string& reason) {
        ASSERT_TRUE(tapJobSwipeButton(*job->uniqueID, QVActionableTableViewCellItem::kReportTag));
        std::shared_ptr<QVReportViewController> screen;
        // The reason is typed through whichever input is first responder, so the wait covers the
        // text view's focus and not just the screen itself.
        ASSERT_TRUE(waitFor([&] {
            screen = std::dynamic_pointer_cast<QVReportViewController>(
                window->navigation->topViewController());
            return screen && screen->textView->isFirstResponder();
        })) << "Report opened no reason screen";
        EXPECT_EQ(rowsShowing(*job->uniqueID), 1u) << "nothing leaves before the report is sent";
        auto input = platform::TextInput::firstResponderInput();
        ASSERT_TRUE(input);
        input->insertText(reason);
        // The button has to take notice of the typed text first; a tap on it while it is disabled
        // would send nothing.
        ASSERT_TRUE(waitFor([&] { return screen->sendButton->isEnabled(); }));
        ASSERT_TRUE(presentationtest::tapVisiblePartOf(screen->sendButton));
        // The closing of the screen and the removal of the row may come in either order, so both
        // are part of one condition.
        ASSERT_TRUE(waitFor([&] {
            return window->navigation->topViewController() == pager &&
                   rowsShowing(*job->uniqueID) == 0;
        })) << "the sent report did not take the job off the page";
        // Looks at the server's own list of items hidden for this member, which proves that the
        // report arrived and that the row was not merely dropped from the page.
        EXPECT_TRUE(sampleServer->context()
                        .opinions.hiddenItems(*member->uniqueID)
                        .contains(*job->uniqueID));
    };

    auto several = firmWithJobs(2);
    ASSERT_TRUE(several) << "no sample firm with two jobs";
    const auto sectionsWithTwo = page->sectionItems().size();
    // Takes the last of the two jobs, while the downvote test takes the first, so between them
    // both places in the list are covered.
    report(several->jobs->back(), "Filled months ago");
    if (HasFatalFailure()) return;
    EXPECT_EQ(page->sectionItems().size(), sectionsWithTwo);
    EXPECT_EQ(jobRowsShown(), 1u);

    auto only = firmWithJobs(1);
    ASSERT_TRUE(only) << "no sample firm with one job";
    const auto sectionsWithOne = page->sectionItems().size();
    report(only->jobs->front(), "Not a real role");
    if (HasFatalFailure()) return;
    EXPECT_EQ(page->sectionItems().size(), sectionsWithOne - 1);
    EXPECT_EQ(jobRowsShown(), 0u);
}

// A reused page kept the previous object's slug and fetched it, failing the identity check for
// ever; configured by slug it kept the previous id and reference.
TEST_F(FirmPage, ConfiguringByIdForgetsAnEarlierSlugAndBySlugAnEarlierId) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    auto bySlug = std::make_shared<QVFeedFirm>();
    bySlug->slug = "investment-firm-profile/some-firm";
    bySlug->type = "FIRM";
    presenter->configureWithObject(bySlug);
    EXPECT_EQ(presenter->slug, bySlug->slug);
    // A slug alone names no firm yet, so the state of the firm shown before must be gone and not
    // stand in for the new one.
    EXPECT_FALSE(presenter->state());

    auto byID = std::make_shared<QVFeedFirm>();
    byID->uniqueID = "firm_0002";
    byID->type = "FIRM";
    presenter->configureWithObject(byID);
    EXPECT_FALSE(presenter->slug);
    // The state is there as soon as the presenter is configured by id, before anything is fetched,
    // and it carries the id that the loaded firm is to match.
    ASSERT_TRUE(presenter->state());
    EXPECT_EQ(presenter->state()->uniqueID, byID->uniqueID);
    // Goes through a whole load to show that the fetch follows the id: it succeeds only if
    // firm_0002 itself is rendered.
    ASSERT_TRUE(showFirm("firm_0002"));
}

// With no id the cache answered with what it keeps under the bare class key.
TEST_F(FirmPage, ASlugOpenedPageDoesNotReadTheCache) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    auto bySlug = std::make_shared<QVFeedFirm>();
    bySlug->slug = "investment-firm-profile/some-firm";
    bySlug->type = "FIRM";
    page->prepareForReuse();
    presenter->configurePlaceholderWithObject(bySlug);
    // An answer from the cache would be handled in this queue. The state must be unchanged after
    // it has been drained, which the check below reads as no answer having come.
    presentationtest::drainMainQueue();
    EXPECT_EQ(presenter->moduleState(), QVFeedContentModuleStateFetchingCachedContent);
}

// A job row's More offers the member's interests and preferences; each opens its screen over
// the firm page, whichever entry was taken before, the interests those of the signed-in member.
TEST_F(FirmPage, AJobRowsMoreOpensTheInterestsOrThePreferences) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    auto firm = firmWithJobs(2);
    ASSERT_TRUE(firm) << "no sample firm with two jobs";
    const auto pager = window->navigation->topViewController();
    std::vector<std::string> missing;
    // Gathers console lines that begin with these words while both entries are tried. The list has
    // to be empty at the end, so a message of this kind fails the test even if a screen did open.
    auto token = platform::Console::observers().addObserver([&](const std::string& line) {
        if (line.starts_with("No screen yet")) missing.push_back(line);
    });
    const auto member = services->sessionStorage()->session()->user;
    ASSERT_TRUE(member);
    // Pairs each entry of the sheet with a check of the controller on top. For the interests the
    // type is not enough: the presenter's user must have the id of the signed-in member.
    const struct {
        std::string entry;
        std::function<bool(const std::shared_ptr<platform::ViewController>&)> opened;
    } cases[] = {
        {"Manage interests",
         [&](const auto& top) {
             auto screen = std::dynamic_pointer_cast<QVManageInterestsViewController>(top);
             auto interests =
                 screen ? std::dynamic_pointer_cast<QVManageInterestsPresenter>(screen->output)
                        : nullptr;
             return interests && interests->user && interests->user->uniqueID == member->uniqueID;
         }},
        {"Preferences",
         [](const auto& top) {
             return std::dynamic_pointer_cast<QVPreferencesViewController>(top) != nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The two entries are taken from different job rows, so the second starts on a row that
        // has not been swiped before.
        const auto& job = c.entry == "Preferences" ? firm->jobs->back() : firm->jobs->front();
        ASSERT_TRUE(tapJobSwipeButton(*job->uniqueID, QVActionableTableViewCellItem::kMoreTag));
        // Compares the whole list, so an additional, missing or reordered entry fails as well. The
        // call also waits for the sheet to come up.
        EXPECT_EQ(sheetTitles(),
                  (std::vector<std::string>{"Manage interests", "Preferences", "Cancel"}));
        ASSERT_TRUE(tapSheetAction(c.entry));
        EXPECT_TRUE(waitFor([&] { return c.opened(window->navigation->topViewController()); }));
        back();
        // The next turn swipes a row on the firm page, so the pager has to be on top again before
        // it starts.
        ASSERT_TRUE(waitFor([&] { return window->navigation->topViewController() == pager; }));
    }
    platform::Console::observers().removeObserver(token);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

// Share fetches the job's share texts with the row's loader on, then closes the row and offers
// the texts, the link and the mail in the share sheet.
TEST_F(FirmPage, AJobRowsShareOffersTheJobsShareTexts) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    auto firm = firmWithJobs(1);
    ASSERT_TRUE(firm) << "no sample firm with one job";
    auto job = firm->jobs->front();
    ASSERT_TRUE(tapJobSwipeButton(*job->uniqueID, QVActionableTableViewCellItem::kShareTag));
    std::shared_ptr<platform::ActivityViewController> sheet;
    ASSERT_TRUE(waitFor([&] {
        sheet = shownShareSheet();
        return sheet != nullptr;
    })) << "no share sheet";
    const auto& items = sheet->activityItems();
    ASSERT_EQ(items.size(), 3u);
    // The cast works only for the exact type stored and throws otherwise, so these three lines
    // also fix the order of the items: text, link, mail.
    auto text = std::any_cast<std::shared_ptr<QVTextActivityItemProvider>>(items[0]);
    auto link = std::any_cast<std::shared_ptr<QVURLActivityItemProvider>>(items[1]);
    auto mail = std::any_cast<std::shared_ptr<QVHTMLActivityItemProvider>>(items[2]);
    ASSERT_TRUE(text && text->shareInfo && text->shareInfo->otherItem);
    // The pointers are compared, not the contents: all three items must share the information of
    // one fetch.
    EXPECT_EQ(link->shareInfo, text->shareInfo);
    EXPECT_EQ(mail->shareInfo, text->shareInfo);
    // An empty search string is found in any text, so a job without a title is looked up as "?"
    // and cannot pass unnoticed that way.
    EXPECT_NE(text->shareInfo->otherItem->text.value_or("").find(job->title.value_or("?")),
              std::string::npos);
    // Looks at each actionable row and not only the shared one, so a loader switched on in the
    // wrong row is noticed too.
    for (const auto& section : page->sectionItems())
        for (const auto& cell : section->cellItems())
            if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell)) {
                EXPECT_FALSE(row->shareLoaderEnabled) << "the share loader still turns";
            }
    // Taken down without animation, and the queue drained, so that the sheet is not still up when
    // the fixture is torn down.
    sheet->dismissViewControllerAnimated(false);
    presentationtest::drainMainQueue();
}

TEST(FirmPageWebsite, OnlyWebAddressesOfTheServerReachTheInAppBrowser) {
    // Both web schemes pass, and "HTTPS" in capitals shows that case does not count. Scripts,
    // files, mail, ftp and the quovana scheme are turned down.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://firm.example/", true},       {"http://firm.example/about", true},
        {"HTTPS://firm.example/", true},       {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},         {"quovana:///FIRM/firm_0001", false},
        {"mailto:office@firm.example", false}, {"ftp://firm.example/", false}};
    for (const auto& [text, allowed] : cases) {
        auto url = platform::URL::parse(text);
        // Stops if an address does not parse, as the pointer is used on the next line and a
        // refusal should come from the scheme alone.
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(QVFirmContentRouter::isWebPageURL(*url), allowed) << text;
    }
}

} // namespace
