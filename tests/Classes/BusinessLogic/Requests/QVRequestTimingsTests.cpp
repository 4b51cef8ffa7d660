/*
 * Runs requests against a loopback server and checks which rows the timing hook writes to the
 * logger's file. The fixture keeps one timing object alive per test; finished calls reach it
 * through the shared HTTP timing observers, and it records those whose URL lies below the API base
 * it was built with. The rows are polled on the main loop, since they need not be there when a
 * call completes. Other tests cover the rule that turns a URL into a path, the end of the hook
 * with its object, and the elapsed time a request reports.
 */
#include "Classes/BusinessLogic/Requests/QVRequest+Timings.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Logs/QVLogsRequest.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Net/HTTPTiming.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/support/ManualClockScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

class RequestTimings : public RequestTestFixture {
protected:
    // Members are initialised before this body runs, so the logger and the hook already exist
    // here. The version set is the "1.4" expected in the last column.
    RequestTimings() {
        std::filesystem::create_directories(folder() / "Documents");
        platform::ApplicationInfo::shared()->setShortVersionString("1.4");
    }

    // Opens the file anew on each call, so polling sees rows added since. The read error is
    // discarded.
    std::vector<std::vector<std::string>> rows() const {
        std::optional<QVError> error;
        return QVLogFile(logger->filePath()).rows(error);
    }
    // The count must match exactly: 2 stands for the file's first line plus one call, which is why
    // tests look at rows()[1].
    bool waitForRows(size_t count) const {
        return runMainLoopUntil([&] { return rows().size() == count; });
    }

    std::shared_ptr<QVLogger> logger = std::make_shared<QVLogger>(folder() / "Documents");
    // Must stay below the logger: members are initialised in declaration order, and this one takes
    // the logger.
    QVRequestTimings timings{logger, apiBaseURL()};
};

TEST_F(RequestTimings, ACallThatSucceedsWritesItsPathStatusAndSizes) {
    const std::string answer = envelope(true, {{"obj", {{"unique_id", "n-1"}}}});
    server.route("GET", "/api/v1/news/n-1/", 200, answer);
    auto outcome = performRow<QVNewsRequest>(QVBasePathComponents::withUniqueID("n-1"));
    EXPECT_FALSE(outcome->error);
    ASSERT_TRUE(waitForRows(2));
    const auto row = rows()[1];
    EXPECT_THAT(row, testing::ElementsAre(testing::_, "news/n-1/", testing::_, "0",
                                          std::to_string(answer.size()), "200", "1.4"));
}

TEST_F(RequestTimings, ACallThatFailsWritesNoReceivedBytes) {
    server.route("GET", "/api/v1/news/n-1/", 500, R"({"detail":"broken"})");
    auto outcome = performRow<QVNewsRequest>(QVBasePathComponents::withUniqueID("n-1"));
    EXPECT_TRUE(outcome->error);
    ASSERT_TRUE(waitForRows(2));
    // The 500 answer has a body, yet the fifth column is 0, while a successful call puts the body
    // length there.
    EXPECT_THAT(rows()[1],
                testing::ElementsAre(testing::_, "news/n-1/", testing::_, "0", "0", "500", "1.4"));
}

// The upload goes out as multipart, outside the timed path: the call after it is the only row.
TEST_F(RequestTimings, AMultipartUploadWritesNoRow) {
    server.route("POST", "/api/v1/settings/log/", 200, envelope(true));
    server.route("GET", "/api/v1/news/n-1/", 200, envelope(true, {{"obj", {{"id", 1}}}}));
    performRow<QVLogsRequest>([](QVLogsRequestParameters& p) {
        p.fileName = "u1.zip";
        p.fileData = "PK";
    });
    performRow<QVNewsRequest>(QVBasePathComponents::withUniqueID("n-1"));
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(rows()[1][1], "news/n-1/");
}

TEST(RequestTimingsPath, IsThePathBelowTheAPIBaseWithoutQuery) {
    const std::string base = "https://api.quovana.com/api/v1/";
    struct Case {
        std::string url;
        std::optional<std::string> path;
    };
    // A path ends at "?" or "#", so query values such as "secret" stay out of the log. The base
    // itself gives an empty path, which is distinct from nullopt, the result for a URL outside the
    // base. "v10" is outside because the base ends in "v1/".
    const std::vector<Case> cases = {
        {base + "stream/summary/", "stream/summary/"},
        {base + "search/?q=secret&limit=50", "search/"},
        {base + "news/n-1/#top", "news/n-1/"},
        {base, ""},
        {"https://api.quovana.com/api/v10/news/", std::nullopt},
        {"https://cdn.quovana.com/api/v1/a.png", std::nullopt},
        {"https://api.quovana.com.evil.com/api/v1/news/", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(QVRequestTimings::requestPath(c.url, base), c.path);
    }
    // An empty base is a prefix of any string, so it has to be refused explicitly.
    EXPECT_EQ(QVRequestTimings::requestPath(base + "news/", ""), std::nullopt);
}

TEST_F(RequestTimings, TheHookEndsWithItsObject) {
    // The fixture's own hook has another base and ignores this host, so a row for it could come
    // only from the destroyed object.
    auto own = std::make_unique<QVRequestTimings>(logger, "https://api.example.com/");
    own.reset();
    platform::HTTPTiming timing;
    timing.url = "https://api.example.com/news/";
    timing.statusCode = 200;
    platform::HTTPTimingObservers::shared().notify(timing);
    // An absent row cannot be awaited. This second timing yields one, and it must be the first
    // after the opening line.
    timing.url = apiBaseURL() + "feed/";
    platform::HTTPTimingObservers::shared().notify(timing);
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(rows()[1][1], "feed/");
}

TEST_F(RequestTimings, TheTimeSincePerformingIsReadInTheCompletion) {
    ManualClockScope clock;
    server.route("GET", "/api/v1/news/n-1/", 200, envelope(true, {{"obj", {{"id", 1}}}}));
    auto request = requestCreator->requestWithClass<QVNewsRequest>();
    EXPECT_EQ(request->timeIntervalSincePerformDate(), 0);
    std::optional<double> interval;
    request->perform(QVBasePathComponents::withUniqueID("n-1"),
                     [&](auto, auto) { interval = request->timeIntervalSincePerformDate(); });
    // The main loop has not run since the start, so the completion is still to come and reads the
    // clock after this step.
    clock.advance(1.5);
    ASSERT_TRUE(runMainLoopUntil([&] { return interval.has_value(); }));
    EXPECT_DOUBLE_EQ(*interval, 1.5);
}

} // namespace
} // namespace qvtest
