/*
 * Runs the catalogue lookups (firm and job title searches, tag groups, investor types) against a
 * local server with prepared answers. A test sets the routes, starts a fetch that records into a
 * shared outcome, runs the main loop until the outcome is filled, and then checks result, error
 * and the request that was sent. The searches also follow a rule across calls: a new search
 * cancels the running one of its kind. The tag tests rely on state kept between fetches, since the
 * same tag object has to come back.
 */
#include "Classes/BusinessLogic/Models/Profile/QVFirmAutocompleteObject.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/Tags/QVTagGroup.h"
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueService.h"
#include "Classes/BusinessLogic/Services/InvestorTypes/QVInvestorTypesService.h"
#include "Classes/BusinessLogic/Services/Tags/QVTagsService.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Services/ServiceOutcome.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using FirmsOutcome = ServiceOutcome<QVCatalogueService::Firms>;
using JobsOutcome = ServiceOutcome<QVCatalogueService::Jobs>;

constexpr const char* kFirmsPath = "/api/v1/catalogue/firms/";
constexpr const char* kJobsPath = "/api/v1/catalogue/job-titles/";

class QVCatalogueServiceTest : public RequestTestFixture {
protected:
    // Returns at once with an outcome that is still empty; its result and error mean something
    // only after waitForOutcome. This lets a test have several searches running together.
    std::shared_ptr<FirmsOutcome> searchFirms(const std::string& text) {
        auto outcome = std::make_shared<FirmsOutcome>();
        catalogue->fetchFirmsWithQueryCompletion(text, recordInto(outcome));
        return outcome;
    }
    std::shared_ptr<JobsOutcome> searchJobs(const std::string& text) {
        auto outcome = std::make_shared<JobsOutcome>();
        catalogue->fetchJobsWithQueryCompletion(text, recordInto(outcome));
        return outcome;
    }
    // An absent error gives false, so a success with an empty list does not pass for "No data".
    // Domain, code and text must match together.
    static bool isNoData(const std::optional<QVError>& error) {
        return error && error->is(kQVCatalogueServiceErrorDomain, kQVCatalogueNoDataError) &&
               error->localizedDescription() == "No data";
    }

    // This initializer runs right after the base class is constructed and before SetUp, so
    // `services` has to be ready by then.
    std::shared_ptr<QVCatalogueService> catalogue = services->catalogueService();
};

TEST_F(QVCatalogueServiceTest, FirmsAndJobTitlesArriveInTheServersOrder) {
    server.route("GET", kFirmsPath, 200,
                 envelope(true, {{"firms",
                                  {{{"firm_id", "f-1"}, {"firm_name", "Acme Capital"}},
                                   {{"firm_id", "f-2"}, {"firm_name", "Acme Partners"}}}}}));
    server.route("GET", kJobsPath, 200, envelope(true, {{"job_titles", {"Analyst", "Associate"}}}));

    auto firms = searchFirms("Acme");
    ASSERT_TRUE(waitForOutcome(firms));
    ASSERT_FALSE(firms->error);
    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(firms->result<0>().size(), 2u);
    EXPECT_EQ(firms->result<0>()[0]->uniqueID, "f-1");
    EXPECT_EQ(firms->result<0>()[1]->name, "Acme Partners");
    EXPECT_EQ(server.lastRequest()->param("q"), "Acme");

    auto jobs = searchJobs("A");
    ASSERT_TRUE(waitForOutcome(jobs));
    EXPECT_EQ(jobs->result<0>(), (QVCatalogueService::Jobs{"Analyst", "Associate"}));
}

// Query syntax in the typed text stays inside the one value.
TEST_F(QVCatalogueServiceTest, TheTypedTextReachesTheServerAsOneValue) {
    server.route("GET", kJobsPath, 200, envelope(true, {{"job_titles", {"M&A"}}}));
    // Each special character would do harm if sent raw: & would start a second parameter, # would
    // cut off the rest, + could be read as a space and % as the start of an escape. The single
    // parameter counted below shows that the & did not split the text.
    auto jobs = searchJobs("M&A + debt/equity=1#x%");
    ASSERT_TRUE(waitForOutcome(jobs));
    ASSERT_FALSE(jobs->error);
    auto sent = server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->path, kJobsPath);
    EXPECT_EQ(sent->param("q"), "M&A + debt/equity=1#x%");
    EXPECT_EQ(sent->params.size(), 1u);
}

TEST_F(QVCatalogueServiceTest, NoMatchesAndBlankTextsGiveNoData) {
    // Two forms of "nothing found": an empty list for the firms, and an answer without the
    // job_titles entry for the jobs. Both must end in the same error.
    server.route("GET", kFirmsPath, 200, envelope(true, {{"firms", nlohmann::json::array()}}));
    server.route("GET", kJobsPath, 200, envelope(true, {{"other", 1}}));
    auto emptyFirms = searchFirms("zz");
    auto missingJobs = searchJobs("zz");
    ASSERT_TRUE(waitForOutcome(emptyFirms));
    ASSERT_TRUE(waitForOutcome(missingJobs));
    EXPECT_TRUE(isNoData(emptyFirms->error));
    EXPECT_TRUE(isNoData(missingJobs->error));

    // Blank texts, including tabs and line breaks, are answered without asking the server, so the
    // request count taken here must be unchanged after the loop.
    size_t sent = server.requestCount();
    for (std::string blank : {"", "   ", "\n\t "}) {
        SCOPED_TRACE(blank);
        auto firms = searchFirms(blank);
        ASSERT_TRUE(waitForOutcome(firms));
        EXPECT_TRUE(isNoData(firms->error));
        EXPECT_TRUE(firms->result<0>().empty());
    }
    EXPECT_EQ(server.requestCount(), sent);
}

TEST_F(QVCatalogueServiceTest, AServerErrorReachesTheCaller) {
    server.route("GET", kFirmsPath, 500, envelope(false));
    auto firms = searchFirms("Acme");
    ASSERT_TRUE(waitForOutcome(firms));
    ASSERT_TRUE(firms->error);
    EXPECT_FALSE(isNoData(firms->error));
}

// Typing on: the older search of a kind is cancelled, the other kind runs on; clearing the field
// cancels too and answers "No data" at once.
TEST_F(QVCatalogueServiceTest, OnlyTheNewestSearchOfAKindAnswers) {
    // The gate holds back chosen answers until it is opened. It keeps the older searches running
    // for as long as the test needs; without it they might finish before the next search could
    // cancel them.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    server.route("GET", kFirmsPath, [gate](const LoopbackServer::Request& request) {
        LoopbackServer::Answer answer;
        // The query comes back as the firm's id, so a result shows which search it belongs to.
        answer.body =
            envelope(true, {{"firms", {{{"firm_id", request.param("q")}, {"firm_name", "x"}}}}});
        if (request.param("q") == "Ac") answer.gate = gate;
        return answer;
    });
    server.route("GET", kJobsPath, [gate](const LoopbackServer::Request&) {
        LoopbackServer::Answer answer;
        answer.body = envelope(true, {{"job_titles", {"Analyst"}}});
        answer.gate = gate;
        return answer;
    });

    auto jobs = searchJobs("An");
    auto first = searchFirms("Ac");
    // Both requests must have reached the server before the next search starts, so that the
    // cancellation hits a search that is really under way.
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 2; }));
    auto second = searchFirms("Acm");
    ASSERT_TRUE(waitForOutcome(second));
    // The gate is still closed, so this search cannot have ended through its answer, only through
    // the cancellation.
    ASSERT_TRUE(waitForOutcome(first));
    EXPECT_TRUE(first->error &&
                first->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    ASSERT_EQ(second->result<0>().size(), 1u);
    EXPECT_EQ(second->result<0>()[0]->uniqueID, "Acm");

    // An empty text sends nothing, yet it still replaces the running job search: the new call ends
    // with "No data" and the old one with a cancellation.
    auto cleared = searchJobs("");
    ASSERT_TRUE(waitForOutcome(cleared));
    EXPECT_TRUE(isNoData(cleared->error));
    ASSERT_TRUE(waitForOutcome(jobs));
    EXPECT_TRUE(jobs->error &&
                jobs->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    // Lets the held answers go once both of their searches have ended.
    gate->open();
}

using TagGroupsOutcome = ServiceOutcome<QVTagsService::TagGroups>;
using InvestorTypesOutcome = ServiceOutcome<QVInvestorTypesService::InvestorTypes>;

nlohmann::json catalogueTag(const std::string& slug) {
    return {{"slug", slug}, {"name", slug}};
}

TEST_F(QVCatalogueServiceTest, ATagIsOneObjectInEveryGroupAndEveryFetch) {
    // The slug "pe" stands in both groups, first under Assets and second under Regions, so the two
    // entries can be compared as objects.
    server.route("GET", "/api/v1/catalogue/tags/", 200,
                 envelope(true, {{"tags",
                                  {{{"display_title", "Assets"},
                                    {"items", {catalogueTag("pe"), catalogueTag("vc")}}},
                                   {{"display_title", "Regions"},
                                    {"items", {catalogueTag("asia"), catalogueTag("pe")}}}}}}));
    auto tags = services->tagsService();
    auto first = std::make_shared<TagGroupsOutcome>();
    tags->fetchTagGroupsWithCompletion(recordInto(first));
    ASSERT_TRUE(waitForOutcome(first));
    ASSERT_FALSE(first->error);
    const auto& groups = first->result<0>();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->title, "Assets");
    auto privateEquity = (*groups[0]->tags)[0];
    EXPECT_EQ((*groups[1]->tags)[1], privateEquity);
    // The selection exists only on this object and is not part of the server's answer. Finding it
    // after the second fetch therefore proves that the object was reused and not built anew.
    privateEquity->setIsSelected(true);

    auto second = std::make_shared<TagGroupsOutcome>();
    tags->fetchTagGroupsWithCompletion(recordInto(second));
    ASSERT_TRUE(waitForOutcome(second));
    for (size_t group = 0; group < 2; ++group) {
        for (size_t tag = 0; tag < 2; ++tag) {
            EXPECT_EQ((*second->result<0>()[group]->tags)[tag], (*groups[group]->tags)[tag]);
        }
    }
    EXPECT_TRUE((*second->result<0>()[1]->tags)[1]->isSelected());
}

TEST_F(QVCatalogueServiceTest, InvestorTypesCarryTheirDepth) {
    // The JSON carries no level; it follows from the nesting. Here top and alone get 1, mid gets 2
    // and leaf gets 3, so counting starts at 1 and siblings share a level.
    nlohmann::json leaf = {{"code", "leaf"}, {"display_title", "Leaf"}};
    nlohmann::json middle = {{"code", "mid"}, {"children", {leaf}}};
    server.route(
        "GET", "/api/v1/catalogue/investor-types/", 200,
        envelope(true, {{"investor_types",
                         {{{"code", "top"}, {"children", {middle}}}, {{"code", "alone"}}}}}));
    auto outcome = std::make_shared<InvestorTypesOutcome>();
    services->investorTypesService()->investorTypesCompletion(recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    ASSERT_FALSE(outcome->error);
    const auto& types = outcome->result<0>();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->level, 1);
    EXPECT_EQ(types[1]->level, 1);
    auto second = (*types[0]->children)[0];
    EXPECT_EQ(second->level, 2);
    EXPECT_EQ((*second->children)[0]->level, 3);
    EXPECT_EQ((*second->children)[0]->title, "Leaf");
}

TEST_F(QVCatalogueServiceTest, CatalogueListsReportFailuresAndEmptyAnswers) {
    server.route("GET", "/api/v1/catalogue/tags/", 500, envelope(false));
    // A success without an investor_types entry counts as an empty list and not as an error,
    // unlike in the searches, where a missing list ends as "No data".
    server.route("GET", "/api/v1/catalogue/investor-types/", 200, envelope(true));
    auto tags = std::make_shared<TagGroupsOutcome>();
    services->tagsService()->fetchTagGroupsWithCompletion(recordInto(tags));
    auto types = std::make_shared<InvestorTypesOutcome>();
    services->investorTypesService()->investorTypesCompletion(recordInto(types));
    ASSERT_TRUE(waitForOutcome(tags));
    ASSERT_TRUE(waitForOutcome(types));
    EXPECT_TRUE(tags->error);
    EXPECT_TRUE(tags->result<0>().empty());
    EXPECT_FALSE(types->error);
    EXPECT_TRUE(types->result<0>().empty());
}

} // namespace
} // namespace qvtest
