/*
 * Tests the CSV log from writing to archiving: events and requests become rows below a header,
 * newest first, the file is kept near a size limit, and the whole log can be zipped under a name
 * built from a member and a time span. Writing happens on the logger's own queue, so the tests
 * wait through the main loop until the file shows what they expect. Time comes from a manual
 * clock, which makes timestamps and archive names exact. Each test works in a folder named after
 * itself.
 */
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Storage/CSVReader.h"
#include "Platform/Storage/CSVWriter.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// 2017-03-01T09:00:00.000 GMT.
const QVDate kMarchFirstNine = QVDate(std::chrono::seconds(1488358800));

// The state before the callback counts as "nothing yet", and calls tells that apart from a
// callback that brought neither path nor error.
struct ArchiveOutcome {
    int calls = 0;
    std::optional<std::string> path;
    std::optional<QVError> error;
    bool onMainThread = false;
};

// Bytes that one row takes up in the file, measured with the same writer that makes the file. Sums
// of these sizes therefore match the size on disk.
uint64_t lineSize(const std::vector<std::string>& row) {
    return platform::CSVWriter::stringFromRows({row}).size();
}

class QVLoggerTest : public testing::Test {
protected:
    QVLoggerTest() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        documents = TestEnvironment::home() / "logger" / test->name() / "Documents";
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        logger = std::make_shared<QVLogger>(documents);
    }

    // Meant for a log that has settled, so a read error fails the test. The waiting helpers below
    // put up with one, since the file may not exist yet.
    Rows rows() const {
        std::optional<QVError> error;
        auto read = QVLogFile(logger->filePath()).rows(error);
        EXPECT_FALSE(error);
        return read;
    }
    // Rows are written on the logger's queue: waits until the log holds `count` rows.
    bool waitForRows(size_t count) {
        // The count includes the header and must match exactly, so a log that already has more
        // rows never satisfies the wait.
        return runMainLoopUntil([&] {
            std::optional<QVError> error;
            return QVLogFile(logger->filePath()).rows(error).size() == count;
        });
    }
    // Waits until the newest row is the event of that name, reading only the file's first lines.
    bool waitForNewestEvent(const std::string& name) {
        // Rows are newest first, so the second line is enough. Parsing a log near the size limit
        // on every poll would be slow. The semicolons around the name make sure that a whole field
        // matches.
        return runMainLoopUntil([&] {
            std::ifstream file(logger->filePath());
            std::string header;
            std::string newest;
            std::getline(file, header);
            std::getline(file, newest);
            return newest.find(";" + name + ";") != std::string::npos;
        });
    }
    std::shared_ptr<ArchiveOutcome> archive(const std::string& name) {
        // The callback shares ownership, so it still has somewhere to write if it comes after the
        // wait has timed out.
        auto outcome = std::make_shared<ArchiveOutcome>();
        logger->createZipFileNameCompletion(name, [outcome](auto path, auto error) {
            outcome->path = std::move(path);
            outcome->error = std::move(error);
            outcome->onMainThread = platform::RunLoop::isMainThread();
            ++outcome->calls;
        });
        EXPECT_TRUE(runMainLoopUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }
    // A log of exactly `size` bytes: the header and rows whose last is padded to fit.
    void writeLogOfSize(uint64_t size) {
        // The size has to leave room for the header and at least one short row, because the
        // padding below is computed without a sign.
        Rows log = {QVLogFile::headerRow()};
        const std::vector<std::string> filler = {
            "2017-01-01T00:00:00.000", std::string(1000, 'x'), "1", "2", "3", "200", "1.0"};
        uint64_t base = lineSize(log.back());
        // A filler line takes about 1040 bytes and is added only while more than 1100 are left. So
        // about 60 bytes or more remain for the last row, which needs some 45 before padding, and
        // the subtraction below cannot go under zero.
        while (base + 1100 < size) {
            log.push_back(filler);
            base += lineSize(filler);
        }
        auto last = filler;
        last[1] = "oldest";
        // Fills up what is left after the header, the fillers and the unpadded row, one byte per
        // letter.
        last[1] += std::string(size - base - lineSize(last), 'y');
        log.push_back(last);
        ASSERT_FALSE(platform::CSVWriter::writeRowsToFile(log, logger->filePath()));
        ASSERT_EQ(std::filesystem::file_size(logger->filePath()), size);
    }

    // Declared before the logger, so the manual clock is in place when the logger is created and
    // is taken away only after the fixture has let go of it.
    ManualClockScope clock;
    std::filesystem::path documents;
    std::shared_ptr<QVLogger> logger;
};

TEST_F(QVLoggerTest, EventsAreWrittenBelowTheHeaderNewestFirst) {
    for (const char* name : {"App launched", "App did enter background", "App will terminate"})
        logger->logEventWithName(std::string(name));
    // The header and three events.
    ASSERT_TRUE(waitForRows(4));
    const auto log = rows();
    EXPECT_EQ(log[0], QVLogFile::headerRow());
    EXPECT_EQ(log[1][1], "App will terminate");
    EXPECT_EQ(log[2][1], "App did enter background");
    EXPECT_EQ(log[3][1], "App launched");
    // An event has no figures, so the five columns after its name hold dashes.
    EXPECT_THAT(log[1],
                testing::ElementsAre(QVLogger::timestamp(clock.clock().now()), "App will terminate",
                                     "----", "----", "----", "----", "----"));
}

// The row is stamped with the time of the call, not of its writing on the logger's queue.
TEST_F(QVLoggerTest, ARequestRowCarriesItsFiguresAndTheTimeOfTheCall) {
    clock.clock().setNow(kMarchFirstNine + std::chrono::milliseconds(120));
    // The duration is in seconds and is cut to whole milliseconds, not rounded: 0.0456 s is 45.6
    // ms and is logged as "45".
    logger->logRequestWithPathDurationBytesSentBytesReceivedStatusCodeAppVersion(
        std::string("stream/summary/"), 0.0456, 12, 3400, 404, std::string("1.4"));
    // Moves the clock on right after the call. A stamp taken while writing could then show ten
    // o'clock instead of nine.
    clock.clock().setNow(kMarchFirstNine + std::chrono::hours(1));
    ASSERT_TRUE(waitForRows(2));
    EXPECT_THAT(rows()[1], testing::ElementsAre("2017-03-01T09:00:00.120", "stream/summary/", "45",
                                                "12", "3400", "404", "1.4"));
}

TEST_F(QVLoggerTest, RowsWithoutTheirTextAreDropped) {
    // A missing path, a missing version and a missing event name each drop their row, so only the
    // header and the last event remain.
    logger->logRequestWithPathDurationBytesSentBytesReceivedStatusCodeAppVersion(
        std::nullopt, 1, 1, 1, 200, std::string("1.0"));
    logger->logRequestWithPathDurationBytesSentBytesReceivedStatusCodeAppVersion(
        std::string("news/"), 1, 1, 1, 200, std::nullopt);
    logger->logEventWithName(std::nullopt);
    logger->logEventWithName(std::string("App launched"));
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(rows()[1][1], "App launched");
}

// Past the limit each new row pushes the oldest out; at the limit nothing is dropped.
TEST_F(QVLoggerTest, TheSizeCapDropsOneOldestRowPerRowOnceOverTheLimit) {
    struct Case {
        uint64_t size;
        bool dropsOldest;
    };
    // What counts is the size before the new row. At exactly the limit nothing is dropped,
    // although the new row takes the file past it; one byte more and the oldest row goes.
    for (const Case& c :
         {Case{QVLogFile::kMaximumSize + 1, true}, Case{QVLogFile::kMaximumSize, false}}) {
        SCOPED_TRACE(c.size);
        writeLogOfSize(c.size);
        const auto before = rows();
        // Different names keep the wait in the second round from matching the event of the first.
        const std::string event = c.dropsOldest ? "Logged in" : "Logged out";
        logger->logEventWithName(event);
        ASSERT_TRUE(waitForNewestEvent(event));
        const auto after = rows();
        // One row in and one out leaves the count as it was; without a drop it grows by one.
        EXPECT_EQ(after.size(), c.dropsOldest ? before.size() : before.size() + 1);
        EXPECT_EQ(after.back()[1].rfind("oldest", 0) == 0, !c.dropsOldest);
        // The new event took index 1, so the row that was newest before has moved down to index 2
        // unchanged.
        EXPECT_EQ(after[2], before[1]);
    }
}

// Over the limit with rows as long as the new ones, every new row pushes one oldest row out, also
// when several are written in one rewrite.
TEST_F(QVLoggerTest, RowsQueuedTogetherEachPushOutTheOldestRow) {
    // Built to be as long as the rows logged below: the same timestamp width and a name of seven
    // characters, like "event 0". Dropping one old row thus makes room for exactly one new row.
    const std::vector<std::string> old = {QVLogger::timestamp(clock.clock().now()),
                                          "event o",
                                          "----",
                                          "----",
                                          "----",
                                          "----",
                                          "----"};
    Rows log = {QVLogFile::headerRow()};
    // Stops at the first row that takes the file over the limit, so the log starts out just past
    // it.
    for (uint64_t size = lineSize(log.back()); size <= QVLogFile::kMaximumSize;
         size += lineSize(old))
        log.push_back(old);
    // Marks the oldest row with a name of the same length, which leaves the file size unchanged.
    log.back()[1] = "event z";
    ASSERT_FALSE(platform::CSVWriter::writeRowsToFile(log, logger->filePath()));
    for (int i = 0; i < 5; ++i)
        logger->logEventWithName("event " + std::to_string(i));
    ASSERT_TRUE(waitForNewestEvent("event 4"));
    const auto after = rows();
    // Five rows came in and five went out. Events 4 down to 0 fill indexes 1 to 5, so index 6 is
    // the first of the old rows.
    EXPECT_EQ(after.size(), log.size());
    EXPECT_EQ(after[5][1], "event 0");
    EXPECT_EQ(after[6][1], "event o");
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const auto& row) { return row[1] == "event z"; }),
              0);
}

TEST_F(QVLoggerTest, AnUnreadableLogIsSetAsideAndANewOneBegun) {
    // The quote is never closed, so the text cannot be read as CSV. It must turn up byte for byte
    // at the other path while the new log holds just the header and the event.
    ASSERT_FALSE(platform::FileManager::writeAtomically(logger->filePath(), "a;\"b\n"));
    logger->logEventWithName(std::string("App launched"));
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(platform::FileManager::readAll(QVLogFile(logger->filePath()).unreadablePath()),
              "a;\"b\n");
}

TEST_F(QVLoggerTest, TheArchiveIsNamedAfterTheMemberAndTheLogsTimeSpan) {
    clock.clock().setNow(kMarchFirstNine);
    logger->logEventWithName(std::string("App launched"));
    clock.clock().setNow(kMarchFirstNine + std::chrono::minutes(5));
    logger->logEventWithName(std::string("Logged in"));
    auto outcome = archive("u1");
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_FALSE(outcome->error);
    // The name runs from the oldest row to the newest, the reverse of their order in the file:
    // 09:00 first, then 09:05.
    const auto expected = documents / "u1_2017-03-01T09:00:00.000_2017-03-01T09:05:00.000.zip";
    ASSERT_EQ(outcome->path, expected.string());

    unzFile zip = unzOpen(expected.c_str());
    ASSERT_TRUE(zip);
    // The final 1 asks for a comparison that respects case. The call also makes the entry current
    // for the query that follows.
    EXPECT_EQ(unzLocateFile(zip, "qv_log.csv", 1), UNZ_OK);
    unz_file_info info{};
    ASSERT_EQ(unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0), UNZ_OK);
    // The unpacked size must equal that of the log, so no row is missing from the archive.
    EXPECT_EQ(info.uncompressed_size, std::filesystem::file_size(logger->filePath()));
    EXPECT_EQ(info.compression_method, Z_DEFLATED);
    unzClose(zip);
}

// Whatever the name holds, the archive lands in Documents under a plain file name.
TEST_F(QVLoggerTest, ArchiveNamesAreReducedToPlainCharacters) {
    struct Case {
        std::string name;
        std::string fileName;
    };
    // Letters, digits, underscores, hyphens and dots stay; slashes, spaces, semicolons, quotes and
    // line breaks are taken out. "../../etc/passwd" shrinks to "....etcpasswd", which without
    // slashes is a plain file name. An empty name still gives a usable file name.
    const std::vector<Case> cases = {
        {"prof_1-a.B", "prof_1-a.B_t1_t2.zip"},
        {"../../etc/passwd", "....etcpasswd_t1_t2.zip"},
        {"/abs", "abs_t1_t2.zip"},
        {"a b;c\n\"d\"", "abcd_t1_t2.zip"},
        {"", "_t1_t2.zip"},
        {"..", ".._t1_t2.zip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = QVLogger::archivePath(documents, c.name, "t1", "t2");
        ASSERT_TRUE(path);
        EXPECT_EQ(*path, documents / c.fileName);
    }
    // The time parts are reduced too: "x/../y" becomes "x..y", while the colons of a real
    // timestamp are kept.
    EXPECT_EQ(QVLogger::archivePath(documents, "u1", "2017-03-01T09:00:00.000", "x/../y"),
              documents / "u1_2017-03-01T09:00:00.000_x..y.zip");
}

TEST_F(QVLoggerTest, WithoutALogRowTheArchiveFailsOnTheMainQueue) {
    // Nothing has been logged, so there is no file to pack.
    auto noFile = archive("u1");
    EXPECT_FALSE(noFile->path);
    EXPECT_TRUE(noFile->onMainThread);

    // Now the file exists but holds only its header, which has no time span to name an archive
    // after and gives an error code of its own.
    ASSERT_FALSE(
        platform::CSVWriter::writeRowsToFile({QVLogFile::headerRow()}, logger->filePath()));
    auto headerOnly = archive("u1");
    EXPECT_FALSE(headerOnly->path);
    ASSERT_TRUE(headerOnly->error);
    EXPECT_EQ(headerOnly->error->code, QVLogger::kNoLogRowsError);
    EXPECT_TRUE(headerOnly->onMainThread);
}

// A failed archive is reported as a failure, never as a path, and leaves nothing behind.
TEST_F(QVLoggerTest, AnArchiveThatCannotBeWrittenGivesNoPath) {
    clock.clock().setNow(kMarchFirstNine);
    logger->logEventWithName(std::string("App launched"));
    // A folder already sits at the exact path of the archive, so no file can be put there. With a
    // single row, both ends of the span are 09:00.
    std::filesystem::create_directories(documents /
                                        "u1_2017-03-01T09:00:00.000_2017-03-01T09:00:00.000.zip");
    auto outcome = archive("u1");
    EXPECT_FALSE(outcome->path);
    EXPECT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->onMainThread);
    // The failure leaves the log itself alone: the header and the event are still there.
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(QVLoggerTest, RemovingTheLogsDeletesTheFile) {
    logger->logEventWithName(std::string("App launched"));
    // The file has to exist first, otherwise the wait for its disappearance would succeed without
    // any removal.
    ASSERT_TRUE(waitForRows(2));
    logger->removeLogs();
    ASSERT_TRUE(runMainLoopUntil([&] { return !std::filesystem::exists(logger->filePath()); }));
}

} // namespace
} // namespace qvtest
