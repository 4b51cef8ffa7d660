/*
 * Drives the home feed through its own storyboard, presenter, services and storage against a
 * loopback server, and checks what is on screen, in storage and among the requests sent. A test
 * serves its pages first, then opens the screen, waits on the main loop for the expected sections
 * and acts on a row, a button or the presenter. Segues lead to screens that record their input, so
 * a test can read what the feed passed on. Sections are compared as texts of row ids. A second
 * fixture extends the first with a strip of notice cards above a news block.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedNotificationsState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedStreamState.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageService.h"
#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVFeedBlockPlateTableViewCell.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainModuleAssemblies.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractorInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleInput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleOutput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCell.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresTableViewCell.h"
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleCollectionViewCell.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCell.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Report/Assembly/QVReportAssembly.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/QVSyndicateQuestionnaireModuleOutput.h"
#include "Classes/Presentation/Routes/QVSyndicateQuestionnaireModuleFactory.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/SDK/VideoPlayerViewController.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Label.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"
#include "tests/Classes/Presentation/Modules/Feed/FeedFixtures.h"
#include "tests/Classes/Presentation/Modules/RoutesFixtures.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/InkContrast.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using qvtest::LoopbackServer;

// Used both to set up the routes and to count requests; requestsTo() compares whole paths, so the
// closing slash matters.
constexpr const char* kFeedScreenStreamPath = "/api/v1/stream/summary/";
constexpr const char* kFeedScreenNotificationsPath = "/api/v1/notifications/";

// A destination screen whose module input records how it was configured.
template <class Input> platform::StoryboardDefinition::SceneFactory feedScreenDestination() {
    return [](platform::Storyboard&) {
        auto screen = std::make_shared<routestest::RouteScreen>();
        auto input = std::make_shared<Input>();
        // Decided at compile time, so the same factory also builds inputs without that base, for
        // which the assignment wouldn't have to compile.
        if constexpr (std::is_base_of_v<routestest::RecordingInput, Input>) input->screen = screen;
        screen->moduleInput = input;
        return std::static_pointer_cast<platform::ViewController>(screen);
    };
}

// A jobs row: its job, or none for the show-more row.
class FeedScreenJobRow final : public QVActionableTableViewCellItem {
public:
    std::shared_ptr<QVFeedObject> job;

    // Null for the show-more row, which is how sections() and rowOf() come to pass over it.
    std::shared_ptr<QVBaseObject> bookmarkObject() const override { return job; }
    double heightForTableView(platform::TableView&) override { return 44; }
    std::shared_ptr<platform::TableViewCell> cellForTableView(platform::TableView& table) override {
        // Must be the identifier registered below, since the table finds the cell class by it.
        return table.dequeueReusableCellWithIdentifier("FeedScreenJobRow");
    }
    void registerCellForTableView(platform::TableView& table) override {
        table.registerClassForCellReuseIdentifier<platform::TableViewCell>("FeedScreenJobRow");
    }
};

// A jobs section module as the feed meets one: its block's first two jobs, then a show-more row
// for the rest; it keeps the section it built and reports its show-more row with that section.
class FeedScreenJobsModule final : public QVJobsSearchAndHiresModuleInput,
                                   public std::enable_shared_from_this<FeedScreenJobsModule> {
public:
    using CellItems = std::vector<QVJobsSearchAndHiresModuleOutput::CellItem>;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override { return output_.lock(); }
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override {
        // An object that isn't a jobs output leaves output_ empty, and tapShowMore() then does
        // nothing.
        output_ = std::dynamic_pointer_cast<QVJobsSearchAndHiresModuleOutput>(output);
    }
    void configureModule() override {}
    std::shared_ptr<KVBTableViewSectionItem> sectionItem() const override { return section_; }
    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithJobCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVFeedObject>>&) override {
        return nullptr;
    }
    // Builds everything anew on each call and forgets the rows held back before. A block of k1 to
    // k4 gives a section of k1, k2 and a show-more row, with k3 and k4 held back; a block of two
    // jobs or fewer gets no show-more row. The section is a new object each time, so whoever shows
    // the old one has to replace it.
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override {
        CellItems shown;
        hidden_.clear();
        for (const auto& job :
             block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())) {
            auto row = std::make_shared<FeedScreenJobRow>();
            row->job = job;
            (shown.size() < 2 ? shown : hidden_).push_back(row);
        }
        showMore_ = hidden_.empty() ? nullptr : std::make_shared<FeedScreenJobRow>();
        if (showMore_) shown.push_back(showMore_);
        section_ = std::make_shared<KVBTableViewSectionItem>(shown);
        return section_;
    }
    // Reports the rows and the section of the latest build, so a tap after a rebuild speaks of the
    // section now on screen. shared_from_this() needs the module to be owned by a shared_ptr, as
    // the test makes it.
    void tapShowMore() {
        if (auto output = output_.lock())
            output
                ->moduleJobsSearchAndHiresDidSelectShowMoreCellWithItemShouldShowCellsWithItemsInSectionWithItem(
                    shared_from_this(), showMore_, hidden_, section_);
    }

private:
    // Weak, because the presenter keeps its modules in submoduleInputs; a strong pointer back
    // would keep both alive after the screen has closed.
    std::weak_ptr<QVJobsSearchAndHiresModuleOutput> output_;
    std::shared_ptr<KVBTableViewSectionItem> section_;
    std::shared_ptr<FeedScreenJobRow> showMore_;
    CellItems hidden_;
};

// The jobs carry an id and nothing else, which is enough here: the test's own rows show no text,
// and sections() reads just the id.
std::shared_ptr<QVFeedBlockJobs> feedScreenJobsBlock(const std::vector<std::string>& ids) {
    auto block = std::make_shared<QVFeedBlockJobs>();
    block->type = "JOB";
    std::vector<std::shared_ptr<QVFeedObject>> jobs;
    for (const auto& id : ids) {
        auto job = std::make_shared<QVFeedJob>();
        job->uniqueID = id;
        jobs.push_back(job);
    }
    block->setFeedObjects(jobs);
    return block;
}

std::vector<platform::AssemblyClass> feedScreenAssemblies() {
    // These three are registered beside the feed's own list; the report assembly is also what
    // registerStoryboard(true) asks for the real report screen.
    std::vector assemblies{platform::AssemblyClass::of<QVValidatorsAssembly>(),
                           platform::AssemblyClass::of<QVAnalyticsAssembly>(),
                           platform::AssemblyClass::of<QVReportAssembly>()};
    const auto feed = QVFeedMainModuleAssemblies::all();
    assemblies.insert(assemblies.end(), feed.begin(), feed.end());
    return assemblies;
}

// The home feed as the tab shows it, on the registry's services against the loopback server.
class FeedScreenTest : public qvtest::ContentServicesTest {
protected:
    FeedScreenTest() : ContentServicesTest(feedScreenAssemblies()) {
        KVBSnacks::setSnackBarsQueueEnabled(false);
        // An empty list of notices is the default, so no strip section stands before the blocks
        // unless a test serves notices of its own.
        serveNotifications(200, ok({{"records", nlohmann::json::array()}, {"from", nullptr}}));
        registerStoryboard();
    }
    // The storyboards and the snack bars are shared by the whole process, so what a test leaves
    // behind would reach the next one. A bar may need turns of the main queue to go away; the loop
    // tries up to ten times and then gives up instead of hanging.
    ~FeedScreenTest() override {
        platform::StoryboardRegistry::shared().removeAll();
        for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
            KVBSnacks::hideActiveSnackBar();
            presentationtest::drainMainQueue();
        }
    }

    void serveNotifications(int status, const std::string& body) {
        // A later call for the same path replaces the answer, which lets a test override the
        // constructor's empty list before it opens the screen.
        server.route("GET", kFeedScreenNotificationsPath, status, body, "application/json");
    }
    // Pages by the sequence number asked, the first one without.
    void serveFeed(std::map<std::string, std::string> pages,
                   std::shared_ptr<LoopbackServer::Gate> gate = nullptr) {
        // With a gate, the requests arrive and are counted but their answers wait until the test
        // opens it, so the screen can be checked while a page is on its way.
        servePagesAt(kFeedScreenStreamPath, "seq_num", std::move(pages), std::move(gate));
    }

    // The feed's scene as the tab would hold it, with the destinations of its segues; the report
    // screen is the real one when asked.
    void registerStoryboard(bool realReport = false) {
        using platform::StoryboardSegueKind;
        platform::StoryboardDefinition feed("FeedScreen");
        // The factories capture the fixture and run when a scene is instantiated, not here. That
        // is why the destructor empties the registry: no factory may outlive the fixture it points
        // to.
        feed.addScene("Feed",
                      [this](platform::Storyboard&) {
                          return std::static_pointer_cast<platform::ViewController>(
                              container->assembly<QVFeedMainAssembly>()->viewFeedMainModule());
                      })
            .addScene("Content", feedScreenDestination<routestest::ContentPagesInput>())
            .addScene("Chats", feedScreenDestination<routestest::ChatsInput>())
            .addScene(
                "Report",
                realReport
                    ? platform::StoryboardDefinition::SceneFactory([this](platform::Storyboard&) {
                          return std::static_pointer_cast<platform::ViewController>(
                              container->assembly<QVReportAssembly>()->viewReportModule());
                      })
                    : feedScreenDestination<routestest::ReportInput>())
            .addScene("Interests", feedScreenDestination<routestest::InterestsInput>())
            .addScene("Preferences", feedScreenDestination<routestest::PreferencesInput>())
            .addScene("Search", feedScreenDestination<routestest::OutputKeepingInput>())
            .setInitialScene("Feed")
            .addSegue("Feed", "show_content", "Content", StoryboardSegueKind::Push)
            .addSegue("Feed", "show_chats", "Chats", StoryboardSegueKind::Modal)
            .addSegue("Feed", "show_report", "Report", StoryboardSegueKind::Push)
            .addSegue("Feed", "show_manage_interests_module", "Interests",
                      StoryboardSegueKind::Push)
            .addSegue("Feed", "show_preferences", "Preferences", StoryboardSegueKind::Push)
            .addSegue("Feed", "show_search", "Search", StoryboardSegueKind::Push);
        auto& registry = platform::StoryboardRegistry::shared();
        // Cleared first, so that a test can register a second time, as the one with the real
        // report screen does, and have the new definition take the place of the constructor's.
        registry.removeAll();
        registry.registerStoryboard(std::move(feed));
    }

    // The pages have to be served before this, because showing the screen makes the feed ask for
    // its first page and its notices. Both members hold the screen, so closing it takes a reset of
    // each.
    void open() {
        screen = std::static_pointer_cast<QVFeedMainViewController>(
            platform::Storyboard::storyboardWithName("FeedScreen")
                ->instantiateViewControllerWithIdentifier("Feed"));
        shown = std::make_unique<presentationtest::NavigationWindow>(screen);
    }
    // Closes the screen once its stored changes are written and opens it again; the stream fails,
    // so the stored feed is what it shows.
    void reopenOnTheStoredFeed() {
        settle();
        shown.reset();
        screen.reset();
        // Lets the work of the closed screen run out before the route changes, so the failing
        // answer meets just the screen opened next.
        settle();
        server.route("GET", kFeedScreenStreamPath, 500, envelope(false), "application/json");
        open();
    }
    // The module input of the screen on top, once a segue has run.
    template <class Input> std::shared_ptr<Input> openedInput() {
        // A presented screen counts before the navigation stack, and a presented navigation
        // controller stands for the screen on its top. So the chats, which come up modally, and
        // the pager, which is pushed, are both found. The answer is null when the top screen has
        // an input of another type, which tests also use to show that nothing has opened.
        presentationtest::drainMainQueue();
        auto top = shown->navigation->topViewController();
        if (auto presented = screen->presentedViewController()) {
            auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(presented);
            top = navigation ? navigation->topViewController() : presented;
        }
        auto handler = std::dynamic_pointer_cast<platform::ViewControllerTransitionHandler>(top);
        return handler ? std::dynamic_pointer_cast<Input>(handler->moduleInput) : nullptr;
    }
    // Back to the feed after a segue.
    void backToFeed() {
        // Dismissed before the stack is popped, since a presented screen lies over the stack and
        // popping wouldn't take it away.
        if (screen->presentedViewController()) screen->dismissViewControllerAnimated(false);
        shown->navigation->popToRootViewControllerAnimated(false);
        presentationtest::drainMainQueue();
    }
    std::shared_ptr<platform::AlertController> shownSheet() const {
        auto alerts = platform::AlertController::presentedAlerts();
        return alerts.empty() ? nullptr : alerts.front();
    }
    std::shared_ptr<QVFeedMainPresenter> presenter() const {
        // Tests go through the presenter to hand in events that come from outside the screen, such
        // as real-time notices or a pager that has moved, and to read the feed's state.
        return std::dynamic_pointer_cast<QVFeedMainPresenter>(screen->output);
    }

    // The unique ids of the rows of every section shown, one text per section.
    std::vector<std::string> sections() const {
        std::vector<std::string> texts;
        for (const auto& section : screen->sectionItems()) {
            std::string text;
            for (const auto& cell : section->cellItems()) {
                auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                // Rows without an object, such as plates and show-more rows, leave no trace in the
                // text. A five-job block that shows three jobs gives "j1,j2,j3", and a section
                // with none but such rows gives an empty text yet still takes its place in the
                // list.
                if (!row || !row->bookmarkObject()) continue;
                if (!text.empty()) text += ",";
                text += row->bookmarkObject()->uniqueID.value_or("?");
            }
            texts.push_back(text);
        }
        return texts;
    }
    bool showsSections(const std::vector<std::string>& expected) {
        // Runs the main loop while it waits, so answers and queued updates can arrive. The order
        // of the sections and of the rows within them counts.
        return qvtest::runMainLoopUntil([&] { return sections() == expected; });
    }
    std::shared_ptr<QVActionableTableViewCellItem> rowOf(const std::string& uniqueID) const {
        // Gives the first match in screen order, or null once no row has the id, which is how a
        // removal can be seen. After the feed is opened again the rows are new objects, so look
        // the row up again instead of keeping an old pointer.
        for (const auto& section : screen->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                    row && row->bookmarkObject() && row->bookmarkObject()->uniqueID == uniqueID)
                    return row;
        return nullptr;
    }
    size_t requestsTo(const std::string& path, const std::string& sequence = "") const {
        size_t count = 0;
        // Counts from the start of the test and whatever the method, so requests add up over
        // refreshes and reopened screens. The default sequence matches requests that named none:
        // the first page of the stream, and any request to the other paths.
        for (const auto& request : server.requests())
            if (request.path == path && request.param("seq_num") == sequence) ++count;
        return count;
    }
    std::shared_ptr<KVBRefreshControlProtocol> infiniteScroll() const {
        return RefreshControls::infiniteScrollingRefreshControl(*screen->tableView);
    }
    // Scrolls the table to the end of its content, as the member's finger would.
    void scrollToEnd() {
        auto& table = *screen->tableView;
        // The content height is current only after a layout. Content shorter than the table would
        // give a negative offset, which the maximum with zero prevents.
        table.layoutIfNeeded();
        table.setContentOffset(
            {0, std::max(0.0, table.contentSize().height - table.bounds().size.height)});
        presentationtest::drainMainQueue();
    }
    bool connectionErrorShown() const {
        // Any snack bar counts, whatever it says. A bar left over from an earlier step would be
        // taken for a new error, so hide it before relying on this a second time.
        return KVBSnacks::sharedInstance()->snacksWindow() != nullptr;
    }

    std::shared_ptr<QVFeedMainViewController> screen;
    // Declared after the screen and therefore destroyed before it, the same order in which the
    // tests close the feed by hand: the window first, then the screen.
    std::unique_ptr<presentationtest::NavigationWindow> shown;
};

TEST_F(FeedScreenTest, FirstLoadShowsOneSectionPerShownBlockInServerOrder) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"}), block("FIRM", {"f1"}),
                              block("SIMPLE_NEWS", {"n3"})},
                             10, true)}});
    open();
    // Three blocks are served but the FIRM block gets no section, so the third block is the second
    // one shown.
    ASSERT_TRUE(showsSections({"n1,n2", "n3"}));
    EXPECT_EQ(requestsTo(kFeedScreenStreamPath), 1u);
    EXPECT_EQ(requestsTo(kFeedScreenNotificationsPath), 1u);

    auto& table = *screen->tableView;
    table.layoutIfNeeded();
    ASSERT_EQ(table.numberOfSections(), 2);
    // Two items take four rows; the other two carry no object, as the section's text above shows.
    // Row 0 is one of them, so the first headline is looked for at row 1.
    EXPECT_EQ(table.numberOfRowsInSection(0), 4);
    auto cell = std::dynamic_pointer_cast<QVFeedNewsTableViewCell>(
        table.cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(1, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->newsTitleLabel->text(), "Title n1");
    EXPECT_FALSE(RefreshControls::pullToRefreshControl(table)->isLoading());
}

TEST_F(FeedScreenTest, PullToRefreshReplacesTheSections) {
    serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1"}));

    // The same first-page request now gets other blocks. Had the refresh added to the sections
    // instead of replacing them, n1 would still be in the list.
    serveFeed({{"", feedPage({block("NEWS", {"n7", "n8"}), block("NEWS", {"n9"})}, 10)}});
    screen->triggerPullToRefresh();
    ASSERT_TRUE(showsSections({"n7,n8", "n9"}));
    // One request when the screen opened and one for the refresh: pulling loads the notices again
    // together with the stream.
    EXPECT_EQ(requestsTo(kFeedScreenNotificationsPath), 2u);
    EXPECT_FALSE(RefreshControls::pullToRefreshControl(*screen->tableView)->isLoading());
}

TEST_F(FeedScreenTest, ScrollingToTheEndLoadsEachPageOnceAndStopsAfterTheLast) {
    const std::vector<std::string> first{"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"};
    // Each page names the number the next one is asked with: the first leads to 10 and that one to
    // 20. The page at 20 has no blocks, which ends the feed even though it names 30.
    const std::map<std::string, std::string> pages{{"", feedPage({block("NEWS", first)}, 10)},
                                                   {"10", feedPage({block("NEWS", {"n9"})}, 20)},
                                                   {"20", feedPage({}, 30)}};
    serveFeed(pages);
    open();
    const std::string firstSection = "n1,n2,n3,n4,n5,n6,n7,n8";
    ASSERT_TRUE(showsSections({firstSection}));

    // The control loads once however often the end is reached while the page is on its way: the
    // gate keeps it on its way, as an end reached once the page is in loads the next one.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveFeed(pages, gate);
    scrollToEnd();
    // Waits for the request to arrive before the end is reached again, so the second scroll surely
    // falls into the time when the page is held back.
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return requestsTo(kFeedScreenStreamPath, "10") == 1; }));
    scrollToEnd();
    gate->open();
    ASSERT_TRUE(showsSections({firstSection, "n9"}));
    EXPECT_EQ(requestsTo(kFeedScreenStreamPath, "10"), 1u);
    EXPECT_FALSE(infiniteScroll()->isLoading());

    scrollToEnd();
    // The empty page adds no section, so there is nothing new on screen to wait for; the control
    // switching itself off is the sign that the answer is in.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !infiniteScroll()->enabled(); }));
    EXPECT_FALSE(infiniteScroll()->isLoading());
    EXPECT_EQ(sections(), (std::vector<std::string>{firstSection, "n9"}));
    scrollToEnd();
    // Gives a late request time to arrive. The zero count for page 30 would otherwise prove
    // nothing, as it could simply have been taken too early.
    settle();
    EXPECT_EQ(requestsTo(kFeedScreenStreamPath, "20"), 1u);
    EXPECT_EQ(requestsTo(kFeedScreenStreamPath, "30"), 0u);
}

TEST_F(FeedScreenTest, ADownvoteRemovesTheRowOrItsOnlySectionFromScreenAndStorage) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"}), block("NEWS", {"n3"})}, 10)}});
    server.route("POST", "/api/v1/data/*", 200, envelope(true), "application/json");
    open();
    ASSERT_TRUE(showsSections({"n1,n2", "n3"}));

    // The first section keeps n2, so just one row goes. The block of n3 has no other item, so its
    // section goes as a whole instead of staying behind empty.
    rowOf("n1")->triggerAction(QVActionableTableViewCellItemAction::Downvote);
    ASSERT_TRUE(showsSections({"n2", "n3"}));
    rowOf("n3")->triggerAction(QVActionableTableViewCellItemAction::Downvote);
    ASSERT_TRUE(showsSections({"n2"}));
    auto storage = services->feedStorageService();
    // Storage is written apart from the screen, so it gets its own wait. One object is left of
    // three, which shows that both removals were stored.
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return storage->currentContentChunk()->size() == 1; }));
    EXPECT_EQ(storage->currentContentChunk()->front()->uniqueID, "n2");
}

TEST_F(FeedScreenTest, ARefusedDownvoteKeepsTheRowAndOffersARetry) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"})}, 10)}});
    server.route("POST", "/api/v1/data/n1/dislike/", 500, envelope(false), "application/json");
    open();
    ASSERT_TRUE(showsSections({"n1,n2"}));
    // Kept in hand because the loader flag is read right after the tap.
    auto row = rowOf("n1");
    row->triggerAction(QVActionableTableViewCellItemAction::Downvote);
    // The flag goes up within the tap itself, before the server has answered; the row isn't
    // removed yet at this point.
    EXPECT_TRUE(row->downvoteLoaderEnabled);
    // Waiting for the error first gives the next check its meaning: the sections are just as
    // unchanged while the request is still on its way.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return connectionErrorShown(); }));
    EXPECT_EQ(sections(), std::vector<std::string>{"n1,n2"});
}

TEST_F(FeedScreenTest, BookmarkTogglesAddThenRemoveAndARefusalRestoresTheRow) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"})}, 10)}});
    server.route(
        "POST", "/api/v1/bookmarks/", 200,
        ok({{"obj", {{"bookmarkInfo", {{"bookmark_id", "bm-n1"}, {"is_bookmarked", true}}}}}}),
        "application/json");
    server.route("DELETE", "/api/v1/bookmarks/bm-n1/", 200, envelope(true), "application/json");
    open();
    ASSERT_TRUE(showsSections({"n1,n2"}));

    auto row = rowOf("n1");
    // Reads the info through the row on every call instead of keeping a pointer, so it sees the
    // current one even if an answer has put another in its place.
    auto isBookmarked = [&] {
        auto info = row->bookmarkObject()->bookmarkInfo;
        return info && info->isBookmarked;
    };
    row->triggerAction(QVActionableTableViewCellItemAction::Bookmark);
    // True straight after the tap: the row is marked without waiting for the server, and the
    // identifier follows with the answer.
    EXPECT_TRUE(isBookmarked());
    // The identifier has to be in before the next tap, because the removal names it in its path,
    // /api/v1/bookmarks/bm-n1/.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto info = row->bookmarkObject()->bookmarkInfo;
        return info && info->bookmarkID == "bm-n1";
    }));
    EXPECT_TRUE(isBookmarked());

    row->triggerAction(QVActionableTableViewCellItemAction::Bookmark);
    // The removal's answer, not its request reaching the server, takes the identifier away; the
    // next tap must not meet the removal still under way.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto info = row->bookmarkObject()->bookmarkInfo;
        return info && !info->bookmarkID;
    }));
    EXPECT_EQ(server.lastRequest()->method, "DELETE");
    EXPECT_EQ(server.lastRequest()->path, "/api/v1/bookmarks/bm-n1/");
    settle();
    EXPECT_FALSE(isBookmarked());

    server.route("POST", "/api/v1/bookmarks/", 500, envelope(false), "application/json");
    row->triggerAction(QVActionableTableViewCellItemAction::Bookmark);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return connectionErrorShown(); }));
    // A tap marks the row before the answer, as seen above, so a refusal has to take the mark
    // back.
    EXPECT_FALSE(isBookmarked());
}

// The stream's pages are shown without the strip, and both spinners stop, the next page's too.
TEST_F(FeedScreenTest, AFailedNotificationsRequestCostsOnlyTheStrip) {
    serveNotifications(500, envelope(false));
    const std::map<std::string, std::string> pages{
        {"", feedPage({block("NEWS", {"n1", "n2", "n3", "n4", "n5", "n6", "n7"})}, 10)},
        {"10", feedPage({block("NEWS", {"n8"})}, 20)}};
    serveFeed(pages);
    open();
    ASSERT_TRUE(showsSections({"n1,n2,n3,n4,n5,n6,n7"}));
    EXPECT_FALSE(RefreshControls::pullToRefreshControl(*screen->tableView)->isLoading());
    // The control has to be on after the first page although the notices failed; otherwise
    // reaching the end below would load nothing.
    EXPECT_TRUE(infiniteScroll()->enabled());

    // Held, so that the spinner is seen while the page is on its way.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveFeed(pages, gate);
    scrollToEnd();
    // Checked without a wait, since scrollToEnd() has already drained the main queue and the gate
    // keeps the answer from ending the load.
    EXPECT_TRUE(infiniteScroll()->isLoading());
    gate->open();
    ASSERT_TRUE(showsSections({"n1,n2,n3,n4,n5,n6,n7", "n8"}));
    EXPECT_FALSE(infiniteScroll()->isLoading());
}

// Without a connection the notifications fail at once; the blocks on screen stay until the
// stream's own answer replaces them.
TEST_F(FeedScreenTest, ANotConnectedNotificationsAnswerKeepsTheBlocksShown) {
    serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1"}));

    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveFeed({{"", feedPage({block("NEWS", {"n2"})}, 10)}}, gate);
    // The order matters: the refresh starts the stream request, which the gate holds, and only
    // then is the notices' failure handed to the presenter directly. n1 must still be there in
    // between, with neither answer to replace it.
    presenter()->didTriggerPullToRefreshEvent();
    presenter()->didFailToFetchFeedNotificationsWithError(QVError{"NSURLErrorDomain", -1009, {}});
    EXPECT_EQ(sections(), std::vector<std::string>{"n1"});
    gate->open();
    ASSERT_TRUE(showsSections({"n2"}));
}

TEST_F(FeedScreenTest, AFailedFirstPageKeepsTheSectionsAndStopsTheSpinner) {
    serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1"}));
    // The route changes after n1 is on screen, so it is the refresh that fails and there are
    // sections to lose.
    server.route("GET", kFeedScreenStreamPath, 500, envelope(false), "application/json");
    screen->triggerPullToRefresh();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return connectionErrorShown(); }));
    EXPECT_EQ(sections(), std::vector<std::string>{"n1"});
    EXPECT_FALSE(RefreshControls::pullToRefreshControl(*screen->tableView)->isLoading());
}

// The cached feed is on screen and the first page failed: the next request the member starts is
// the first page, which replaces the cached blocks instead of being appended below them.
TEST_F(FeedScreenTest, TheFirstPageIsNeverAppendedAsANextPage) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2", "n3", "n4", "n5"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1,n2,n3,n4,n5"}));
    reopenOnTheStoredFeed();
    ASSERT_TRUE(showsSections({"n1,n2,n3,n4,n5"}));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return connectionErrorShown(); }));

    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2", "n3", "n4", "n5"})}, 10)},
               {"10", feedPage({block("NEWS", {"n6"})}, 20)}});
    // Scrolling normally asks for a next page, but this screen shows stored blocks and has no
    // first page of its own yet, so the event has to ask for the first page instead of the one at
    // 10.
    presenter()->didTriggerInfiniteScrollEvent();
    // Waits on the state because the screen can't tell: the stored sections and the ones just
    // loaded have the same ids.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return presenter()->feedState->streamState->currentPageFeedBlocks.has_value(); }));
    // Three first-page requests: the first opening, the failed one after reopening, and the one
    // this event started.
    EXPECT_EQ(requestsTo(kFeedScreenStreamPath), 3u);
    EXPECT_EQ(sections(), std::vector<std::string>{"n1,n2,n3,n4,n5"});
    EXPECT_FALSE(infiniteScroll()->isLoading());

    // Now that the first page is in, the same event asks for the page at 10, and n6 is added below
    // as a section of its own.
    presenter()->didTriggerInfiniteScrollEvent();
    ASSERT_TRUE(showsSections({"n1,n2,n3,n4,n5", "n6"}));
}

TEST_F(FeedScreenTest, ATappedRowOpensTheContentPagerAtItsPlaceInTheFeed) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"}), block("NEWS", {"n3"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1,n2", "n3"}));

    rowOf("n3")->itemDidSelectBlock(*screen->tableView,
                                    platform::IndexPath::indexPathForRowInSection(1, 1));
    auto pager = openedInput<routestest::ContentPagesInput>();
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->object->uniqueID, "n3");
    // The index counts objects through the whole feed, not within a section: n1 is 0, n2 is 1, and
    // n3 is 2 although it is the first of its block.
    EXPECT_EQ(pager->index, 2);
    EXPECT_EQ(pager->type, QVContentStorageTypeFeed);
    // The pager reports back through this output, for instance when it comes to rest on another
    // object, so it has to be the feed's own presenter.
    EXPECT_EQ(pager->output, std::static_pointer_cast<platform::ModuleOutput>(presenter()));
}

// Each kind of block whose rows carry the swipe actions hands every action and a tap on to the
// feed, which answers it the same way whatever the kind.
TEST_F(FeedScreenTest, EveryRowActionOfEveryBlockKindIsAnsweredByTheFeed) {
    server.route(
        "POST", "/api/v1/bookmarks/", 200,
        ok({{"obj", {{"bookmarkInfo", {{"bookmark_id", "bm"}, {"is_bookmarked", true}}}}}}),
        "application/json");
    server.route("POST", "/api/v1/data/*", 200, envelope(true), "application/json");
    using Actionable = QVActionableTableViewCellItem;
    // Finds the row by identity to work out its index path, so the test needs no knowledge of
    // where a block kind places its rows. A row that isn't on screen is not tapped at all.
    auto tap = [this](Actionable& row) {
        const auto sectionItems = screen->sectionItems();
        for (size_t section = 0; section < sectionItems.size(); ++section) {
            const auto cells = sectionItems[section]->cellItems();
            for (size_t index = 0; index < cells.size(); ++index)
                if (cells[index].get() == &row)
                    row.itemDidSelectBlock(
                        *screen->tableView,
                        platform::IndexPath::indexPathForRowInSection(
                            static_cast<int64_t>(index), static_cast<int64_t>(section)));
        }
    };
    // Every action runs on the same row in this order, so the downvote, which removes the row, has
    // to stay last. The answered functions are polled until they hold, and a new action needs one
    // that stays false until the feed has reacted.
    const struct {
        const char* action;
        std::function<void(Actionable&)> run;
        std::function<bool(const std::string&)> answered;
    } actions[] = {
        {"open", tap,
         [&](const std::string& id) {
             auto pager = openedInput<routestest::ContentPagesInput>();
             return pager && pager->object && pager->object->uniqueID == id &&
                    pager->type == QVContentStorageTypeFeed;
         }},
        {"discuss",
         [](Actionable& row) { row.triggerAction(QVActionableTableViewCellItemAction::Chat); },
         [&](const std::string& id) {
             auto chats = openedInput<routestest::ChatsInput>();
             return chats && chats->feedObject && chats->feedObject->uniqueID == id;
         }},
        {"report",
         [](Actionable& row) { row.triggerAction(QVActionableTableViewCellItemAction::Report); },
         [&](const std::string& id) {
             auto report = openedInput<routestest::ReportInput>();
             return report && report->object && report->object->uniqueID == id;
         }},
        {"more",
         [](Actionable& row) { row.triggerAction(QVActionableTableViewCellItemAction::More); },
         [&](const std::string&) {
             auto sheet = shownSheet();
             // This check also acts: tapping "Cancel" closes the sheet, so that it is gone for the
             // next action.
             return sheet && sheet->tapActionWithTitle("Cancel");
         }},
        {"bookmark",
         [](Actionable& row) { row.triggerAction(QVActionableTableViewCellItemAction::Bookmark); },
         [&](const std::string& id) {
             auto row = rowOf(id);
             auto info = row ? row->bookmarkObject()->bookmarkInfo : nullptr;
             return info && info->isBookmarked && info->bookmarkID == "bm";
         }},
        {"share",
         [](Actionable& row) { row.triggerAction(QVActionableTableViewCellItemAction::Share); },
         [&](const std::string&) {
             auto sheet = screen->presentedViewController();
             // A sheet still on its way up doesn't count yet, so backToFeed() has a fully
             // presented one to dismiss.
             return sheet && !sheet->isBeingPresented();
         }},
        {"downvote",
         [](Actionable& row) { row.triggerAction(QVActionableTableViewCellItemAction::Downvote); },
         [&](const std::string& id) { return !rowOf(id); }},
    };
    for (const std::string kind : {"NEWS", "FEATURED_NEWS", "EVENT", "RANKING", "JOB", "SNH"}) {
        SCOPED_TRACE(kind);
        // The kind is part of each id, as in "a_JOB" and "b_JOB", so rows left over from the round
        // before can't satisfy the wait for this one.
        serveFeed({{"", feedPage({block(kind, {"a_" + kind, "b_" + kind})}, 10)}});
        open();
        const std::string id = "a_" + kind;
        ASSERT_TRUE(showsSections({id + ",b_" + kind}));
        for (const auto& action : actions) {
            SCOPED_TRACE(action.action);
            // Looked up again for each action, because an earlier one may have led the feed to
            // replace its rows.
            auto row = rowOf(id);
            ASSERT_TRUE(row);
            action.run(*row);
            EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return action.answered(id); }));
            backToFeed();
            // shownSheet() gives the first alert that is up, so a sheet still closing could be
            // taken for the next action's.
            ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !shownSheet(); }));
        }
        // The rounds share one set of services, so stored changes are finished before this screen
        // closes and the next one opens.
        settle();
        shown.reset();
        screen.reset();
    }
}

// Two jobs sections below a news block, each built by its own module: a job leaves the second
// section, which its own module builds again in place, and the first module keeps its own section,
// so its show-more row still opens its own rows.
TEST_F(FeedScreenTest, AJobLeavesItsOwnSectionRebuiltByItsOwnModule) {
    serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1"}));
    auto feed = presenter();
    auto firstBlock = feedScreenJobsBlock({"j1", "j2", "j3"});
    auto secondBlock = feedScreenJobsBlock({"k1", "k2", "k3", "k4"});
    auto firstJobs = std::make_shared<FeedScreenJobsModule>();
    auto secondJobs = std::make_shared<FeedScreenJobsModule>();
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> jobSections;
    for (const auto& [module, block] :
         {std::pair{firstJobs, firstBlock}, {secondJobs, secondBlock}}) {
        // Puts each block into the feed by hand and in step: the module among the submodules, the
        // block in the stream's state and the section on screen. The feed has to match the three
        // when a job leaves, so their order must be the same everywhere.
        module->setModuleOutput(feed);
        feed->submoduleInputs->push_back(module);
        feed->feedState->streamState->feedBlocks.push_back(block);
        jobSections.push_back(module->sectionItemWithBlock(block));
    }
    screen->addSectionItems(jobSections);
    ASSERT_TRUE(showsSections({"n1", "j1,j2", "k1,k2"}));

    // Takes k2 away. The second module builds again from k1, k3 and k4, shows the first two and
    // holds back k4, so the section reads "k1,k3".
    feed->didDislikeObject(secondBlock->feedObjects()->at(1));
    ASSERT_TRUE(showsSections({"n1", "j1,j2", "k1,k3"}));
    // These compare objects, not contents: the section on screen must be the very one the second
    // module built last, and the first module's must be the one from the start. Had the first
    // module been given the second block, its section and held-back rows would be overwritten and
    // its show-more row would open k rows.
    EXPECT_EQ(screen->sectionItems().at(2), secondJobs->sectionItem());
    EXPECT_EQ(screen->sectionItems().at(1), jobSections.front());
    EXPECT_EQ(firstJobs->sectionItem(), jobSections.front());
    EXPECT_EQ(secondBlock->feedObjects()->size(), 3u);
    EXPECT_EQ(firstBlock->feedObjects()->size(), 3u);

    firstJobs->tapShowMore();
    EXPECT_TRUE(showsSections({"n1", "j1,j2,j3", "k1,k3"}));
    secondJobs->tapShowMore();
    EXPECT_TRUE(showsSections({"n1", "j1,j2,j3", "k1,k3,k4"}));
}

// A people block, configured as the recommended people's section, shows its title on a plate
// over 192 x 256 cards; the carousel comes back where it was left once its cell was reused, and a
// card opens the pager with its person.
TEST_F(FeedScreenTest, APeopleBlockShowsItsCarouselAndACardOpensThePager) {
    auto people = block("PROFILE", {"p1", "p2", "p3", "p4"});
    people["title"] = "People to know";
    serveFeed(
        {{"", feedPage({people, block("NEWS", {"n1", "n2", "n3", "n4", "n5", "n6", "n7"})}, 10)}});
    open();
    // The people section comes first but reads as an empty text, because none of its rows gives an
    // object to sections().
    ASSERT_TRUE(showsSections({"", "n1,n2,n3,n4,n5,n6,n7"}));
    auto counted = std::make_shared<presentationtest::RecordingAnalyticsService>();
    auto counting = std::make_shared<QVAnalyticsInteractor>();
    counting->analyticsService = counted;
    // Set after the feed has loaded, so the recorder starts empty and hears only what the test
    // does from here on.
    presenter()->analyticsOutput = counting;
    auto& table = *screen->tableView;
    table.layoutIfNeeded();
    auto plate = std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCell>(
        table.cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(1, 0)));
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->plateView()->title(), "People to know");
    // Asks the table again on every call, because the cell showing row 3 may be another one once
    // the table has scrolled.
    auto carouselCell = [&] {
        return std::dynamic_pointer_cast<QVPeopleBaseTableViewCell>(
            table.cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(3, 0)));
    };
    auto carousel = carouselCell();
    ASSERT_TRUE(carousel);
    carousel->collectionView->layoutIfNeeded();
    auto card = std::dynamic_pointer_cast<QVPeopleCollectionViewCell>(
        carousel->collectionView->cellForItemAtIndexPath(
            platform::IndexPath::indexPathForItemInSection(1, 0)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->frame().size.width, 192);
    EXPECT_EQ(card->frame().size.height, 256);

    carousel->collectionView->setContentOffset({150, 0});
    // Takes the carousel's row out of view so that its cell is released for reuse. Back at the top
    // the cell is set up anew, so the 150 points must have been remembered outside the cell.
    scrollToEnd();
    table.setContentOffset({0, 0});
    table.layoutIfNeeded();
    carousel = carouselCell();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->collectionView->contentOffset().x, 150);

    // At an offset of 150 most of the first card, 192 wide, is scrolled away; back at zero it is
    // there to be tapped.
    carousel->collectionView->setContentOffset({0, 0});
    carousel->collectionView->layoutIfNeeded();
    card = std::dynamic_pointer_cast<QVPeopleCollectionViewCell>(
        carousel->collectionView->cellForItemAtIndexPath(
            platform::IndexPath::indexPathForItemInSection(0, 0)));
    ASSERT_TRUE(card);
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(card));
    auto pager = openedInput<routestest::ContentPagesInput>();
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->object->uniqueID, "p1");
    EXPECT_EQ(pager->type, QVContentStorageTypeFeed);

    // The pager resting on a person brings the carousel's row to the top; swipes are counted.
    backToFeed();
    auto carouselItem = std::dynamic_pointer_cast<QVPeopleBaseTableViewCellItem>(
        screen->sectionItems().at(0)->cellItems().at(3));
    ASSERT_TRUE(carouselItem);
    carouselItem->swipeRightBlock();
    carouselItem->swipeLeftBlock();
    const std::vector<presentationtest::AnalyticsCall> swipes{
        {"string", 8, "people carousel", {}, ""}, {"string", 7, "people carousel", {}, ""}};
    // Keeps end() - 2 below within the list. Only the last two calls are compared, so anything
    // counted earlier, such as for the card's tap, plays no part here.
    ASSERT_GE(counted->calls.size(), 2u);
    EXPECT_EQ(std::vector(counted->calls.end() - 2, counted->calls.end()), swipes);
    // Moves the table away from the top first, so that the focus event has some scrolling to do.
    table.setContentOffset({0, 400});
    presenter()->moduleContentPagesDidFocusOnObject(nullptr, pager->object);
    // The row's distance from the scrolled origin equals the top inset, which means that its upper
    // edge lies right at the top of the visible area.
    EXPECT_EQ(
        table.rectForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(3, 0)).minY() -
            table.contentOffset().y,
        table.contentInset().top);
}

// A five-job block under its plate shows three rows and "SHOW 2 MORE", which opens the other two
// after the third; a downvote rebuilds the section open, and a tap on a row opens the pager.
TEST_F(FeedScreenTest, AFiveJobBlockOpensInPlaceAndStaysOpenAfterADownvote) {
    serveFeed(
        {{"", feedPage({block("JOB", {"j1", "j2", "j3", "j4", "j5"}), block("SNH", {"s1", "s2"})},
                       10)}});
    server.route("POST", "/api/v1/data/*", 200, envelope(true), "application/json");
    open();
    ASSERT_TRUE(showsSections({"j1,j2,j3", "s1,s2"}));
    auto& table = *screen->tableView;
    auto cellAt = [&](int64_t row, int64_t section) {
        const auto at = platform::IndexPath::indexPathForRowInSection(row, section);
        // The table gives cells only for rows in view, so the row is brought to the middle,
        // without animation, and laid out before its cell is asked for.
        table.scrollToRowAtIndexPathAtScrollPositionAnimated(
            at, platform::TableViewScrollPosition::Middle, false);
        table.layoutIfNeeded();
        return table.cellForRowAtIndexPath(at);
    };
    auto plate = std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCell>(cellAt(1, 0));
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->plateView()->title(), "5 new jobs");
    auto snhPlate = std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCell>(cellAt(1, 1));
    ASSERT_TRUE(snhPlate);
    EXPECT_EQ(snhPlate->plateView()->title(), "2 new searches and hires");
    // The plate is at row 1 and the three jobs at rows 2 to 4, so the show-more row is at 5. Its
    // label counts what is hidden, 5 - 3 = 2.
    auto showMore = std::dynamic_pointer_cast<QVFeedShowMoreTableViewCell>(cellAt(5, 0));
    ASSERT_TRUE(showMore);
    EXPECT_EQ(showMore->loadMoreLabel->text(), "SHOW 2 MORE");

    ASSERT_TRUE(presentationtest::tapVisiblePartOf(showMore));
    ASSERT_TRUE(showsSections({"j1,j2,j3,j4,j5", "s1,s2"}));
    // Row 5 held the show-more row before the tap; now the fourth job has its place.
    auto fourth = std::dynamic_pointer_cast<QVJobsSearchAndHiresTableViewCell>(cellAt(5, 0));
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->titleLabel->text(), "Title j4");

    rowOf("j2")->triggerAction(QVActionableTableViewCellItemAction::Downvote);
    // Four jobs are left, still more than the three a closed section shows. A rebuild that forgot
    // the section was open would give "j1,j3,j4" and a show-more row again.
    ASSERT_TRUE(showsSections({"j1,j3,j4,j5", "s1,s2"}));

    // With j2 gone, j3 has moved up from row 4 to row 3, right after j1.
    auto job = std::dynamic_pointer_cast<QVJobsSearchAndHiresTableViewCell>(cellAt(3, 0));
    ASSERT_TRUE(job);
    EXPECT_EQ(job->titleLabel->text(), "Title j3");
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(job));
    auto pager = openedInput<routestest::ContentPagesInput>();
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->object->uniqueID, "j3");
    EXPECT_EQ(pager->type, QVContentStorageTypeFeed);
}

// A job bookmarked by its swipe button is still bookmarked in the stored feed.
TEST_F(FeedScreenTest, AJobsBookmarkSurvivesAReload) {
    server.route(
        "POST", "/api/v1/bookmarks/", 200,
        ok({{"obj", {{"bookmarkInfo", {{"bookmark_id", "bm-j1"}, {"is_bookmarked", true}}}}}}),
        "application/json");
    serveFeed({{"", feedPage({block("JOB", {"j1", "j2"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"j1,j2"}));
    auto row = rowOf("j1");
    row->triggerAction(QVActionableTableViewCellItemAction::Bookmark);
    // The identifier comes with the server's answer, so the screen isn't closed while the bookmark
    // is still under way.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto info = row->bookmarkObject()->bookmarkInfo;
        return info && info->bookmarkID == "bm-j1";
    }));
    reopenOnTheStoredFeed();
    ASSERT_TRUE(showsSections({"j1,j2"}));
    // Read from a row of the reopened screen. The old row would still have its mark in memory and
    // would prove nothing about storage.
    auto info = rowOf("j1")->bookmarkObject()->bookmarkInfo;
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isBookmarked);
}

TEST_F(FeedScreenTest, RowActionsOpenTheirScreensWithTheRowsObject) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1,n2"}));

    rowOf("n2")->triggerAction(QVActionableTableViewCellItemAction::Chat);
    auto chats = openedInput<routestest::ChatsInput>();
    ASSERT_TRUE(chats);
    EXPECT_EQ(chats->feedObject->uniqueID, "n2");
    backToFeed();

    rowOf("n1")->triggerAction(QVActionableTableViewCellItemAction::Report);
    auto report = openedInput<routestest::ReportInput>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->object->uniqueID, "n1");
    // Asserted instead of expected, since the output is cast and called below and has to be there.
    ASSERT_EQ(report->output, std::static_pointer_cast<platform::ModuleOutput>(presenter()));
    backToFeed();
    // This report screen only records its input, so the test gives the answer itself through the
    // output the feed handed over. The row goes within that call, which is why no wait follows.
    std::dynamic_pointer_cast<QVReportModuleOutput>(report->output)
        ->didReportObject(report->object);
    EXPECT_EQ(sections(), std::vector<std::string>{"n2"});

    screen->output->didTriggerSearchButton();
    EXPECT_TRUE(openedInput<routestest::OutputKeepingInput>());
}

// A report sent from the report screen takes the item off the feed and out of the stored feed;
// a bookmarked item loses its bookmark with it.
TEST_F(FeedScreenTest, AReportSentFromTheFeedTakesTheItemOffScreenAndOutOfStorage) {
    // Has to come before open(), as the feed's segues are taken from the storyboard registered at
    // that time.
    registerStoryboard(true);
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"})}, 10)}});
    server.route("POST", "/api/v1/data/n1/flag/", 200, ok({}), "application/json");
    open();
    ASSERT_TRUE(showsSections({"n1,n2"}));

    rowOf("n1")->triggerAction(QVActionableTableViewCellItemAction::Report);
    // The real report screen is looked up by its class, not through openedInput(), so the queue
    // has to be drained here for the segue to run.
    presentationtest::drainMainQueue();
    auto report =
        std::dynamic_pointer_cast<QVReportViewController>(shown->navigation->topViewController());
    ASSERT_TRUE(report);
    report->textView->insertText("Misleading headline");
    report->sendButton->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    ASSERT_TRUE(showsSections({"n2"}));
    // Nothing in the test goes back: the report screen has to leave by itself once the report is
    // accepted.
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return shown->navigation->topViewController() == screen; }));
    auto storage = services->feedStorageService();
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return storage->currentContentChunk()->size() == 1; }));
    EXPECT_EQ(storage->currentContentChunk()->front()->uniqueID, "n2");
    // Relies on the report being the latest request to reach the server; a request added after the
    // button's tap would break this check.
    EXPECT_EQ(server.lastRequest()->param("comment"), "Misleading headline");
}

// A bookmark set or taken away on the feed is what the feed shows when it opens again from the
// stored feed.
TEST_F(FeedScreenTest, BookmarkTogglesSurviveAReload) {
    server.route(
        "POST", "/api/v1/bookmarks/", 200,
        ok({{"obj", {{"bookmarkInfo", {{"bookmark_id", "bm-n1"}, {"is_bookmarked", true}}}}}}),
        "application/json");
    server.route("DELETE", "/api/v1/bookmarks/bm-n1/", 200, envelope(true), "application/json");
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1,n2"}));
    auto bookmarked = [&](const std::string& id) {
        auto row = rowOf(id);
        auto info = row ? row->bookmarkObject()->bookmarkInfo : nullptr;
        return info && info->isBookmarked;
    };
    // Collects method and path of every bookmark request in order, so an extra or repeated one
    // shows up as well as a missing one.
    auto bookmarkRequests = [&] {
        std::vector<std::string> sent;
        for (const auto& request : server.requests())
            if (request.path.starts_with("/api/v1/bookmarks/"))
                sent.push_back(request.method + " " + request.path);
        return sent;
    };
    std::vector<std::string> expectedRequests;
    // The second round starts from the feed the first one stored. Its removal names bm-n1 in the
    // path, so the identifier, and not just the mark, must have come through storage.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "set" : "taken away");
        auto row = rowOf("n1");
        row->triggerAction(QVActionableTableViewCellItemAction::Bookmark);
        // The change is stored once the server's answer is in: only then has the row the
        // bookmark's identifier (set) or lost it (taken away). The request reaching the server is
        // not enough, and the next round's removal needs the identifier.
        const auto settledID = on ? std::optional<std::string>("bm-n1") : std::nullopt;
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            auto info = row->bookmarkObject()->bookmarkInfo;
            return info && info->bookmarkID == settledID;
        }));
        expectedRequests.push_back(on ? "POST /api/v1/bookmarks/"
                                      : "DELETE /api/v1/bookmarks/bm-n1/");
        EXPECT_EQ(bookmarkRequests(), expectedRequests);
        reopenOnTheStoredFeed();
        ASSERT_TRUE(showsSections({"n1,n2"}));
        EXPECT_EQ(bookmarked("n1"), on);
        // The neighbour in the same block has to stay as it was, so a change stored for the whole
        // block would be noticed.
        EXPECT_FALSE(bookmarked("n2"));
        settle();
    }
}

// The banner opens the questionnaire, whose success empties the feed and loads it again; a
// carousel card opens in the pager, and the pager resting on one of the carousel's syndicates
// brings the carousel's row to the top. Taps and the carousel's swipes are counted.
TEST_F(FeedScreenTest, TheSyndicateBlocksLeadToTheQuestionnaireAndThePager) {
    // The questionnaire has a storyboard of its own, registered beside the feed's one, which stays
    // in place.
    platform::StoryboardDefinition questionnaire(
        QVSyndicateQuestionnaireModuleFactory::kStoryboardName);
    questionnaire.addScene("Questionnaire", feedScreenDestination<routestest::OutputKeepingInput>())
        .setInitialScene("Questionnaire");
    platform::StoryboardRegistry::shared().registerStoryboard(std::move(questionnaire));
    const std::vector<std::string> news{"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"};
    serveFeed({{"", feedPage({block("PROMO", {"p1"}), block("SYNDICATE", {"s1", "s2"}),
                              block("NEWS", news)},
                             10)}});
    open();
    // The banner and the carousel have rows without an object for sections(), so both read as
    // empty texts before the news block.
    const std::vector<std::string> shownSections{"", "", "n1,n2,n3,n4,n5,n6,n7,n8"};
    ASSERT_TRUE(showsSections(shownSections));
    auto counted = std::make_shared<presentationtest::RecordingAnalyticsService>();
    auto counting = std::make_shared<QVAnalyticsInteractor>();
    counting->analyticsService = counted;
    presenter()->analyticsOutput = counting;
    auto& table = *screen->tableView;
    // The pointer is passed for its type alone and is null at each call; the lambda returns the
    // first row whose item is of that type. With no such row it answers row -1, which the callers
    // have to catch before they turn it into an unsigned index.
    auto rowOfKind = [&](int64_t section, auto kind) {
        const auto cells = screen->sectionItems().at(static_cast<size_t>(section))->cellItems();
        for (size_t row = 0; row < cells.size(); ++row)
            if (std::dynamic_pointer_cast<std::remove_pointer_t<decltype(kind)>>(cells[row]))
                return platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(row),
                                                                     section);
        return platform::IndexPath::indexPathForRowInSection(-1, section);
    };

    const auto carouselRow =
        rowOfKind(1, static_cast<QVFeedSyndicateCarouselBaseTableViewCellItem*>(nullptr));
    ASSERT_GE(carouselRow.row, 0);
    table.layoutIfNeeded();
    auto carousel = std::dynamic_pointer_cast<QVFeedSyndicateCarouselTableViewCell>(
        table.cellForRowAtIndexPath(carouselRow));
    ASSERT_TRUE(carousel);
    carousel->collectionView()->layoutIfNeeded();
    // Section 0, item 1: the second card, s2.
    auto secondCard = carousel->collectionView()->cellForItemAtIndexPath({0, 1});
    ASSERT_TRUE(secondCard);
    EXPECT_TRUE(presentationtest::tapVisiblePartOf(secondCard));
    EXPECT_TRUE(table.indexPathsForSelectedRows().empty()) << "the card's tap selected its row";
    auto pager = openedInput<routestest::ContentPagesInput>();
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->object->uniqueID, "s2");
    EXPECT_EQ(pager->type, QVContentStorageTypeFeed);
    backToFeed();
    auto carouselItem = std::dynamic_pointer_cast<QVFeedSyndicateCarouselBaseTableViewCellItem>(
        screen->sectionItems().at(1)->cellItems().at(static_cast<size_t>(carouselRow.row)));
    carouselItem->swipeRightBlock();
    carouselItem->swipeLeftBlock();
    // Played by hand, as the pager here is just a recorder. It passes on the object the feed gave
    // the pager, s2, which belongs to the carousel.
    presenter()->moduleContentPagesDidFocusOnObject(nullptr, pager->object);
    EXPECT_EQ(table.rectForRowAtIndexPath(carouselRow).minY() - table.contentOffset().y,
              table.contentInset().top);

    const auto bannerRow =
        rowOfKind(0, static_cast<QVFeedSyndicateBannerBaseTableViewCellItem*>(nullptr));
    ASSERT_GE(bannerRow.row, 0);
    screen->sectionItems()
        .front()
        ->cellItems()
        .at(static_cast<size_t>(bannerRow.row))
        ->didSelectInTableViewAtIndexPath(table, bannerRow);
    auto opened = openedInput<routestest::OutputKeepingInput>();
    ASSERT_TRUE(opened);
    auto finished = std::dynamic_pointer_cast<QVSyndicateQuestionnaireModuleOutput>(opened->output);
    // The outcome of the questionnaire is reported through this output, so it must be the feed's
    // presenter for the success below to have an effect.
    ASSERT_EQ(finished,
              std::dynamic_pointer_cast<QVSyndicateQuestionnaireModuleOutput>(presenter()));
    // The whole list is compared, so exactly four things are counted: the card's tap, the two
    // swipes and the banner's tap. Going back and the pager's focus add nothing.
    EXPECT_EQ(counted->calls, (std::vector<presentationtest::AnalyticsCall>{
                                  {"string", 9, "SYNDICATE", {}, "s2"},
                                  {"string", 8, "syndicate carousel", {}, ""},
                                  {"string", 7, "syndicate carousel", {}, ""},
                                  {"string", 9, "PROMO", {}, "p1"},
                              }));
    backToFeed();
    finished->moduleSyndicateQuestionnaireDidFinishWithSuccess();
    // Checked before the main loop runs again, so the sections have to be emptied within the call
    // itself. They come back with the reload, the second first-page request of this test.
    EXPECT_TRUE(screen->sectionItems().empty());
    ASSERT_TRUE(showsSections(shownSections));
    EXPECT_EQ(requestsTo(kFeedScreenStreamPath), 2u);
}

// The sheet is made anew each time: two entries and "Cancel", however often it is opened.
TEST_F(FeedScreenTest, TheMoreSheetOffersTheSameTwoEntriesEveryTime) {
    serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1"}));

    for (int round = 0; round < 2; ++round) {
        rowOf("n1")->triggerAction(QVActionableTableViewCellItemAction::More);
        presentationtest::drainMainQueue();
        auto sheet = shownSheet();
        ASSERT_TRUE(sheet) << round;
        std::vector<std::string> titles;
        for (const auto& action : sheet->actions())
            titles.push_back(action->title().value_or(""));
        EXPECT_EQ(titles, (std::vector<std::string>{"Manage interests", "Preferences", "Cancel"}))
            << round;
        // The style is checked on the last entry, so an entry added to the sheet has to go before
        // "Cancel".
        EXPECT_EQ(sheet->actions().back()->style(), platform::AlertActionStyle::Cancel);
        // The first round cancels and the second picks "Preferences", so the sheet is opened again
        // after a cancel, and the screen found at the end can only come from the second round.
        EXPECT_TRUE(sheet->tapActionWithTitle(round == 0 ? "Cancel" : "Preferences"));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !shownSheet(); }));
    }
    EXPECT_TRUE(openedInput<routestest::PreferencesInput>());
}

TEST_F(FeedScreenTest, OnlyAVideoOfTheVideoSiteReachesThePlayerOtherNewsOpenItsPage) {
    serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1"}));
    // The last case has the video site's name in its query while its host is another one. A search
    // for the name anywhere in the link would play it, so it is the host that has to decide.
    const struct {
        std::optional<std::string> link;
        bool plays;
    } cases[] = {
        {"https://youtu.be/abc123", true},
        {std::nullopt, false},
        {"", false},
        {"https://videos.example/watch?v=youtube.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.value_or("(none)"));
        auto news = feedtest::newsItem("v1");
        news->videoURL = c.link ? platform::URL::parse(*c.link) : std::nullopt;
        // Asks the interactor directly instead of tapping a row, so that one open feed serves all
        // the cases; the result reaches the screen through the presenter.
        presenter()->interactor->validateVideo(news);
        presentationtest::drainMainQueue();
        auto player = std::dynamic_pointer_cast<platform::VideoPlayerViewController>(
            screen->presentedViewController());
        EXPECT_EQ(player != nullptr, c.plays);
        // When nothing plays, the news itself opens in the pager. Its type is None here, not Feed
        // as for a tapped row; v1 isn't in the served feed, which has just n1.
        if (!c.plays) {
            auto page = openedInput<routestest::ContentPagesInput>();
            ASSERT_TRUE(page);
            EXPECT_EQ(page->object->uniqueID, "v1");
            EXPECT_EQ(page->type, QVContentStorageTypeNone);
        }
        backToFeed();
    }
}

// The play button of a big news row on the feed plays the video site's video in the player.
TEST_F(FeedScreenTest, ThePlayButtonOfABigNewsRowPlaysItsVideo) {
    auto video = item("v1", "VIDEO_NEWS");
    video["videoUrl"] = "https://youtu.be/abc123";
    serveFeed({{"", feedPage({{{"type", "VIDEO_NEWS"}, {"items", {video}}}}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"v1"}));
    auto& table = *screen->tableView;
    table.layoutIfNeeded();
    const auto cells = screen->sectionItems().front()->cellItems();
    std::shared_ptr<QVFeedNewsBigTableViewCell> row;
    // The section also has rows of other kinds, so the loop stops at the first cell that is a big
    // news row; the cast gives null for the rest.
    for (size_t index = 0; index < cells.size() && !row; ++index)
        row = std::dynamic_pointer_cast<QVFeedNewsBigTableViewCell>(table.cellForRowAtIndexPath(
            platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(index), 0)));
    ASSERT_TRUE(row);
    // Makes sure that a member could press the button at all, since the event sent below would
    // reach a hidden one too.
    ASSERT_FALSE(row->playButton->isHidden());
    row->playButton->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<platform::VideoPlayerViewController>(
                   screen->presentedViewController()) != nullptr;
    }));
    auto player = std::dynamic_pointer_cast<platform::VideoPlayerViewController>(
        screen->presentedViewController());
    EXPECT_EQ(player->videoIdentifier(), "abc123");
    // Done, the way out, and the played part of the bar stand out from the black player.
    player->view()->layoutIfNeeded();
    const auto& done = player->doneButton();
    EXPECT_GE(qvtest::contrastRatio(done->currentTitleColor(), qvtest::groundBehind(done)), 3);
    // The first subview of the bar is taken as its played part; the assertion keeps front() from
    // being called on an empty list.
    ASSERT_FALSE(player->positionBar()->subviews().empty());
    const auto played = player->positionBar()->subviews().front()->backgroundColor();
    ASSERT_TRUE(played);
    EXPECT_GE(qvtest::contrastRatio(*played, qvtest::groundBehind(player->positionBar())), 3);
}

TEST_F(FeedScreenTest, RealTimeNoticesAnnounceNewPostsOrNoticesAndIgnoreRepeats) {
    serveFeed({{"", feedPage({block("NEWS", {"n1", "n2", "n3", "n4", "n5", "n6", "n7"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"n1,n2,n3,n4,n5,n6,n7"}));
    auto notice = [](const std::string& id, const std::string& type) {
        auto made = std::make_shared<QVNotification>();
        made->uniqueID = id;
        made->type = type;
        made->content = std::make_shared<QVNotificationContent>();
        made->content->summary = "Summary " + id;
        return made;
    };

    presenter()->didReceiveNotifications({notice("u1", "NMSG_SYS_FEED_UPDATE")});
    EXPECT_TRUE(screen->showsNotificationPopup);
    EXPECT_EQ(screen->notificationPopupButton->titleForState(platform::ControlState::Normal),
              "Summary u1");
    // Hidden by hand, so that a popup seen after the repeated notice could only be a new one.
    screen->hideNotificationsPopup();

    // The same id as before: a notice the feed already has must not be announced a second time.
    presenter()->didReceiveNotifications({notice("u1", "NMSG_SYS_FEED_UPDATE")});
    EXPECT_FALSE(screen->showsNotificationPopup);

    screen->tableView->setContentOffset({0, 200});
    // A notice of this type gets a fixed text in the popup, not its own summary, which would read
    // "Summary a1".
    presenter()->didReceiveNotifications({notice("a1", "ACTION")});
    EXPECT_TRUE(screen->showsNotificationPopup);
    EXPECT_EQ(screen->notificationPopupButton->titleForState(platform::ControlState::Normal),
              "New notice for you");
    // Three notices came in, but the repeated u1 is stored once, so u1 and a1 make two.
    EXPECT_EQ(presenter()->feedState->notificationsState->notifications->size(), 2u);
}

} // namespace

// A card's in-application link goes through the feed's own link patterns: a link that opens a
// screen takes its card away, a link that opens nothing (a chat) leaves the card in place.
TEST_F(FeedScreenTest, AStripLinkCardLeavesOnlyOnceItsLinkOpenedSomething) {
    // The inner pair of braces around the action makes "actions" a list with one object; without
    // it the JSON would be that object itself.
    auto linkCard = [](const std::string& id, const std::string& link) {
        return nlohmann::json{{"id", id},
                              {"type", "ACTION"},
                              {"is_actionable", true},
                              {"content", {{"title", "Notice " + id}}},
                              {"actions",
                               {{{"label", "Open"},
                                 {"action", "INTERNAL_REDIRECT"},
                                 {"type", "PRIMARY_BTN"},
                                 {"iosUri", link}}}}};
    };
    serveNotifications(200, ok({{"records",
                                 {linkCard("c_news", "quovana://news/news_42"),
                                  linkCard("c_chat", "quovana://chat/chat_7")}},
                                {"from", nullptr}}));
    server.route("DELETE", "/api/v1/notifications/*", 200, ok(nlohmann::json::object()),
                 "application/json");
    serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    open();
    ASSERT_TRUE(showsSections({"", "n1"}));

    // Reads the ids from the items behind the strip's row, because sections() shows the strip as
    // an empty text and couldn't tell which cards are left.
    auto cards = [&] {
        std::vector<std::string> ids;
        auto row = std::dynamic_pointer_cast<QVFeedNotificationsBaseTableViewCellItem>(
            screen->sectionItems().front()->cellItems().at(0));
        for (const auto& item : row->sectionItem->cellItems())
            ids.push_back(
                std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCellItem>(
                    item)
                    ->object->uniqueID.value_or("?"));
        return ids;
    };
    // A failed assertion in here leaves just the lambda and not the test, so the checks after each
    // tap still run.
    auto tapCard = [&](int64_t index) {
        auto& table = *screen->tableView;
        table.layoutIfNeeded();
        auto rowCell = std::dynamic_pointer_cast<QVFeedNotificationsTableViewCell>(
            table.cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(0, 0)));
        ASSERT_TRUE(rowCell);
        rowCell->collectionView()->layoutIfNeeded();
        auto card = std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(
            rowCell->collectionView()->cellForItemAtIndexPath({0, index}));
        ASSERT_TRUE(card);
        ASSERT_FALSE(card->buttons().empty());
        card->buttons().front()->sendActionsForControlEvents(
            platform::ControlEvents::TouchUpInside);
    };
    ASSERT_EQ(cards(), (std::vector<std::string>{"c_news", "c_chat"}));

    // The chat card is tapped while both cards are there, so the check that follows shows that
    // neither has gone.
    tapCard(1);
    presentationtest::drainMainQueue();
    EXPECT_FALSE(openedInput<routestest::ContentPagesInput>());
    EXPECT_EQ(cards(), (std::vector<std::string>{"c_news", "c_chat"}));
    EXPECT_EQ(requestsTo("/api/v1/notifications/c_chat/"), 0u);

    tapCard(0);
    auto page = openedInput<routestest::ContentPagesInput>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->object);
    // The object comes from the link, whose last part is news_42, and not from the card's own id,
    // c_news.
    EXPECT_EQ(page->object->uniqueID, "news_42");
    EXPECT_TRUE(
        qvtest::runMainLoopUntil([&] { return cards() == std::vector<std::string>{"c_chat"}; }));
    // The card leaves the screen and its notice is deleted on the server in separate steps, so
    // each gets its own wait.
    EXPECT_TRUE(qvtest::runMainLoopUntil(
        [&] { return requestsTo("/api/v1/notifications/c_news/") == 1u; }));
    EXPECT_EQ(requestsTo("/api/v1/notifications/c_chat/"), 0u);
}

namespace {

// The feed's strip of notices on screen, each card with one action button.
class FeedScreenStripTest : public FeedScreenTest {
protected:
    // Gives every notice an object of its own, named after the card: c3 is related to rel_c3.
    // Tests that open an object can tell by this name which card it came from.
    static nlohmann::json card(const std::string& id, const nlohmann::json& action) {
        return {{"id", id},
                {"type", "ACTION"},
                {"is_actionable", true},
                {"content", {{"title", "Notice " + id}}},
                {"related_to", {{"unique_id", "rel_" + id}, {"type", "NEWS"}}},
                {"actions", {action}}};
    }
    static nlohmann::json linkAction(const std::string& link) {
        return {{"label", "Open"},
                {"action", "INTERNAL_REDIRECT"},
                {"type", "PRIMARY_BTN"},
                {"iosUri", link}};
    }
    // Not static like the link action, because the address has to start with the base of the
    // server running for this test.
    nlohmann::json callAction(const std::string& path) const {
        return {{"label", "Accept"},
                {"action", "API_CALL"},
                {"type", "PRIMARY_BTN"},
                {"apiUrl", apiBaseURL() + path}};
    }

    // The feed with a news block under the strip of these cards.
    void openWithCards(const std::vector<nlohmann::json>& cards) {
        serveNotifications(200, ok({{"records", cards}, {"from", nullptr}}));
        server.route("DELETE", "/api/v1/notifications/*", 200, ok(nlohmann::json::object()),
                     "application/json");
        serveFeed({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
        open();
        // An assertion that fails here ends just this helper, and the test goes on. The strip
        // module is looked up after this wait, once the strip's section is known to be on screen.
        ASSERT_TRUE(showsSections({"", "n1"}));
        auto stripModule = std::dynamic_pointer_cast<QVFeedNotificationsPresenter>(
            presenter()->notificationsModuleInput);
        ASSERT_TRUE(stripModule);
        // The strip's calls have to go to the loopback server, so its interactor gets the same
        // base address that callAction() puts before its paths.
        std::dynamic_pointer_cast<QVFeedNotificationsInteractor>(stripModule->interactor)
            ->apiBaseURLString = apiBaseURL();
    }
    std::vector<std::string> cardIDs() const {
        std::vector<std::string> ids;
        auto row = std::dynamic_pointer_cast<QVFeedNotificationsBaseTableViewCellItem>(
            screen->sectionItems().front()->cellItems().at(0));
        // Once the strip has gone, the first section is the news block, whose first row is of
        // another kind; the answer is then an empty list.
        if (!row) return ids;
        for (const auto& item : row->sectionItem->cellItems())
            ids.push_back(
                std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCellItem>(
                    item)
                    ->object->uniqueID.value_or("?"));
        return ids;
    }
    std::shared_ptr<platform::CollectionView> strip() const {
        auto& table = *screen->tableView;
        // Both the table and the collection inside its first row are laid out, since the cards'
        // cells exist only after that.
        table.layoutIfNeeded();
        auto rowCell = std::dynamic_pointer_cast<QVFeedNotificationsTableViewCell>(
            table.cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(0, 0)));
        if (!rowCell) return nullptr;
        rowCell->collectionView()->layoutIfNeeded();
        return rowCell->collectionView();
    }
    bool tapButtonOfCard(int64_t index) const {
        auto cards = strip();
        auto cardCell =
            cards ? std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(
                        cards->cellForItemAtIndexPath({0, index}))
                  : nullptr;
        // False also covers a card that is out of view or has no button, so tests assert on it
        // rather than go on as if they had tapped. The index is the card's current place, which
        // changes when a card before it leaves.
        if (!cardCell || cardCell->buttons().empty()) return false;
        return presentationtest::tapVisiblePartOf(cardCell->buttons().front());
    }
    std::vector<std::string> alertMessages() const {
        std::vector<std::string> messages;
        for (const auto& alert : platform::AlertController::presentedAlerts())
            messages.push_back(alert->message().value_or(""));
        return messages;
    }
};

// A tap on a card's body is no action: nothing opens, no notice is deleted and the card stays.
TEST_F(FeedScreenStripTest, ATapOnACardsBodyOpensNothingAndKeepsTheCard) {
    openWithCards({card("c1", linkAction("quovana://news/news_42")),
                   card("c2", linkAction("quovana://news/news_43"))});
    auto cards = strip();
    ASSERT_TRUE(cards);
    auto body = cards->cellForItemAtIndexPath({0, 0});
    ASSERT_TRUE(body);
    EXPECT_TRUE(presentationtest::tapVisiblePartOf(body));
    // The tap must not fall through to the table and select the row that holds the strip.
    EXPECT_TRUE(screen->tableView->indexPathsForSelectedRows().empty());
    presentationtest::drainMainQueue();
    EXPECT_FALSE(openedInput<routestest::ContentPagesInput>());
    EXPECT_EQ(cardIDs(), (std::vector<std::string>{"c1", "c2"}));
    // Gives a deletion time to reach the server, so that the count of zero means none was sent.
    settle();
    EXPECT_EQ(requestsTo("/api/v1/notifications/c1/"), 0u);
}

// Asked to open a card's object, the feed pages over the objects of every notice in the list, an
// empty place kept for a notice without one, from the tapped card's own place.
TEST_F(FeedScreenStripTest, ACardsObjectOpensInThePagerOverEveryNoticesObject) {
    auto lonely = card("c2", linkAction("quovana://news/news_43"));
    // Leaves the middle notice without a related object, so the list has a gap before the card
    // that is opened.
    lonely.erase("related_to");
    openWithCards({card("c1", linkAction("quovana://news/news_42")), lonely,
                   card("c3", linkAction("quovana://news/news_44"))});
    const auto notices = *presenter()->feedState->notificationsState->notifications;
    ASSERT_EQ(notices.size(), 3u);
    auto stripModule = std::dynamic_pointer_cast<QVFeedNotificationsPresenter>(
        presenter()->notificationsModuleInput);
    // Calls the feed as the strip's module would, with the third notice, so the test doesn't
    // depend on which part of a card leads here.
    presenter()->moduleFeedNotificationsDidSelectCollectionViewCellWithObject(*stripModule,
                                                                              notices[2]);
    auto pager = openedInput<routestest::ContentPagesInput>();
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->object->uniqueID, "rel_c3");
    // Holds only because the place of the second notice is kept empty. With the gap closed up,
    // rel_c3 would be at 1 and the pager would start in the wrong place.
    EXPECT_EQ(pager->index, 2);
    EXPECT_EQ(pager->type, QVContentStorageTypeGenericList);
    // The pager gets an index and a type; the objects themselves are handed over through this
    // storage, so both have to follow the same order.
    const auto& listed = services->genericStorageService()->objects();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->uniqueID, "rel_c1");
    EXPECT_FALSE(listed[1]);
    EXPECT_EQ(listed[2]->uniqueID, "rel_c3");
}

// A refused or failed call shows its message in an alert; without a connection the connection
// error shows instead. Either way the card stays, and no notice is deleted.
TEST_F(FeedScreenStripTest, AFailedCardActionShowsWhyAndTheCardStays) {
    // An empty list of alerts stands for the connection error, as the two are never expected
    // together. Status 0 marks the case that doesn't go through the server.
    const struct {
        const char* name;
        int status;
        std::string body;
        std::vector<std::string> alerts;
    } cases[] = {
        {"refused with a message",
         200,
         nlohmann::json{{"status", {{"isSuccess", false}, {"message", "The meeting is full"}}}}
             .dump(),
         {"The meeting is full"}},
        {"failed on the server", 500, envelope(false), {"Request failed with HTTP status 500."}},
        {"not connected", 0, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", "/api/v1/meetings/12/accept/", c.status, c.body, "application/json");
        openWithCards({card("c1", callAction("meetings/12/accept/"))});
        if (c.status == 0) {
            // Handed to the feed directly, with a message as well as the error. The message must
            // not show in an alert, because the error's code says there is no connection.
            auto stripModule = std::dynamic_pointer_cast<QVFeedNotificationsPresenter>(
                presenter()->notificationsModuleInput);
            presenter()->moduleFeedNotificationsDidFailActionWithMessageError(
                *stripModule, std::string("The Internet connection appears to be offline."),
                QVError{"NSURLErrorDomain", -1009, {}});
        } else {
            ASSERT_TRUE(tapButtonOfCard(0));
        }
        // Waits for either outcome, so that a wrong one fails the comparison below with its text
        // instead of running into the end of the wait.
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return !alertMessages().empty() || connectionErrorShown(); }));
        EXPECT_EQ(alertMessages(), c.alerts);
        // Exactly one of the two may show: an alert with its message, or the connection error.
        EXPECT_EQ(connectionErrorShown(), c.alerts.empty());
        EXPECT_EQ(cardIDs(), std::vector<std::string>{"c1"});
        EXPECT_EQ(sections(), (std::vector<std::string>{"", "n1"}));
        settle();
        EXPECT_EQ(requestsTo("/api/v1/notifications/c1/"), 0u);
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->tapActionWithTitle("OK");
        KVBSnacks::hideActiveSnackBar();
        // The next case must start with nothing on screen, since both conditions it waits for
        // would already hold with an alert or a bar left over.
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return alertMessages().empty() && !connectionErrorShown(); }));
        shown.reset();
        screen.reset();
        settle();
    }
}

// The last card that leaves takes the strip's section with it; the blocks stay.
TEST_F(FeedScreenStripTest, TheLastCardLeavingTakesTheStripsSectionAway) {
    server.route("POST", "/api/v1/meetings/12/accept/", 200, envelope(true), "application/json");
    openWithCards({card("c1", linkAction("quovana://news/news_42")),
                   card("c2", callAction("meetings/12/accept/"))});
    ASSERT_TRUE(tapButtonOfCard(0));
    ASSERT_TRUE(openedInput<routestest::ContentPagesInput>());
    backToFeed();
    // With c1 gone, c2 moves up to the first place, which is why the second tap uses index 0
    // again.
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return cardIDs() == std::vector<std::string>{"c2"}; }));
    ASSERT_TRUE(tapButtonOfCard(0));
    ASSERT_TRUE(showsSections({"n1"}));
    // The presenter has to let go of the section too; taking it off the screen alone would leave
    // the feed believing that it still has a strip.
    EXPECT_FALSE(presenter()->notificationsSectionItem);
    EXPECT_TRUE(
        qvtest::runMainLoopUntil([&] { return requestsTo("/api/v1/notifications/c2/") == 1u; }));
}

} // namespace
