#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/States/FirmContent/QVFirmContentState.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/Cells/QVFirmContentMainInfoTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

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
        for (int swipe = 0; swipe < 60 && !page; ++swipe) {
            page = std::dynamic_pointer_cast<QVFirmContentViewController>(currentPage());
            if (!page) swipePages(true, 120);
        }
        ASSERT_TRUE(page) << "the pager shows no firm";
        ASSERT_TRUE(waitFor([&] { return shownFirmID() && !page->tableView()->isHidden(); }))
            << "the firm page shows no firm";
        presenter = std::dynamic_pointer_cast<QVFirmContentPresenter>(page->output);
        ASSERT_TRUE(presenter);
    }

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
        page->prepareForReuse();
        presenter->configurePlaceholderWithObject(reference);
        presenter->fetchFreshContent();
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
            if (!showFirm(id)) continue;
            auto firm = presenter->state()->firm;
            if (firm->jobs && firm->jobs->size() == count) return firm;
        }
        return nullptr;
    }

    // The rows on screen showing the job, and whether any section still holds it.
    size_t rowsShowing(const std::string& jobID) const {
        size_t rows = 0;
        for (const auto& section : page->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                    row && row->bookmarkObject() && row->bookmarkObject()->uniqueID == jobID)
                    ++rows;
        return rows;
    }

    size_t jobRowsShown() const {
        size_t rows = 0;
        for (const auto& section : page->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                    row && std::dynamic_pointer_cast<QVFeedJob>(row->bookmarkObject()))
                    ++rows;
        return rows;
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
    std::shared_ptr<QVFirmContentMainInfoTableViewCell> header;
    for (const auto& cell : page->tableView()->visibleCells())
        if (auto found = std::dynamic_pointer_cast<QVFirmContentMainInfoTableViewCell>(cell))
            header = found;
    ASSERT_TRUE(header) << "no header row";
    EXPECT_EQ(header->titleLabel()->text(), firm->name.value_or(""));
    EXPECT_EQ(header->locationLabel()->text(), firm->location());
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
    const auto sectionsBefore = page->sectionItems().size();
    auto job = several->jobs->front();
    presenter->shouldDownvoteObject(job);
    ASSERT_TRUE(waitFor([&] { return rowsShowing(*job->uniqueID) == 0; }));
    EXPECT_EQ(page->sectionItems().size(), sectionsBefore);
    EXPECT_EQ(jobRowsShown(), 1u);
    // A repeated fetch of the same firm may have replaced the object shown since.
    auto shown = presenter->state()->firm;
    ASSERT_EQ(shown->uniqueID, several->uniqueID);
    ASSERT_EQ(shown->jobs->size(), 1u);
    EXPECT_NE(shown->jobs->front()->uniqueID, job->uniqueID);

    auto only = firmWithJobs(1);
    ASSERT_TRUE(only) << "no sample firm with one job";
    const auto sectionsWithJob = page->sectionItems().size();
    auto onlyJob = only->jobs->front();
    presenter->shouldDownvoteObject(onlyJob);
    ASSERT_TRUE(waitFor([&] { return rowsShowing(*onlyJob->uniqueID) == 0; }));
    EXPECT_EQ(page->sectionItems().size(), sectionsWithJob - 1);
    shown = presenter->state()->firm;
    ASSERT_EQ(shown->uniqueID, only->uniqueID);
    EXPECT_TRUE(!shown->jobs || shown->jobs->empty());
}

TEST_F(FirmPage, AReportedJobLeavesThePageLikeADownvotedOne) {
    openFirmFromFeed();
    if (HasFatalFailure()) return;
    auto several = firmWithJobs(2);
    ASSERT_TRUE(several);
    auto job = several->jobs->back();
    presenter->didReportObject(job);
    EXPECT_EQ(rowsShowing(*job->uniqueID), 0u);
    EXPECT_EQ(jobRowsShown(), 1u);

    auto only = firmWithJobs(1);
    ASSERT_TRUE(only);
    const auto sections = page->sectionItems().size();
    presenter->didReportObject(only->jobs->front());
    EXPECT_EQ(page->sectionItems().size(), sections - 1);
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
    EXPECT_FALSE(presenter->state());

    auto byID = std::make_shared<QVFeedFirm>();
    byID->uniqueID = "firm_0002";
    byID->type = "FIRM";
    presenter->configureWithObject(byID);
    EXPECT_FALSE(presenter->slug);
    ASSERT_TRUE(presenter->state());
    EXPECT_EQ(presenter->state()->uniqueID, byID->uniqueID);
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
    presentationtest::drainMainQueue();
    EXPECT_EQ(presenter->moduleState(), QVFeedContentModuleStateFetchingCachedContent);
}

TEST(FirmPageWebsite, OnlyWebAddressesOfTheServerReachTheInAppBrowser) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://firm.example/", true},       {"http://firm.example/about", true},
        {"HTTPS://firm.example/", true},       {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},         {"quovana:///FIRM/firm_0001", false},
        {"mailto:office@firm.example", false}, {"ftp://firm.example/", false}};
    for (const auto& [text, allowed] : cases) {
        auto url = platform::URL::parse(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(QVFirmContentRouter::isWebPageURL(*url), allowed) << text;
    }
}

} // namespace
