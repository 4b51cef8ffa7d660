/*
 * Tests what the server keeps in its data folder and how that survives a restart. The fixture runs
 * a server on a folder of its own; the tests change it through requests, then look at files,
 * permissions and the in-process context, in some cases after restartServer with other options.
 * They cover file modes, the dating of the sample data, the upload quota and a port that is
 * already taken.
 */
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/SampleWorldClock.h"
#include "tests/support/TestPasswordIterations.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace qvtest {
namespace {

using platform::HTTPMethod;
using DataFolder = ServerTestFixture;

unsigned modeOf(const std::filesystem::path& path) {
    // Zeroed first, so a failed stat returns mode 0 and does not match the modes the tests expect.
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

std::string contentsOf(const std::filesystem::path& path) {
    // A file that cannot be opened reads as empty text, so a search for a key in an absent file
    // finds nothing.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A zip archive of `size` bytes, as the log upload takes.
std::string zipOf(size_t size) {
    std::string bytes = "PK\x03\x04";
    // Pads the signature up to the wanted size, so size is the length of the whole file; below 4
    // it would cut the signature short.
    bytes.resize(size, 'z');
    return bytes;
}

platform::MultipartForm logForm(size_t size) {
    platform::MultipartForm form;
    form.appendData("logFile", zipOf(size), "log.zip", "application/zip");
    return form;
}

TEST_F(DataFolder, OnlyItsOwnerReadsItAndThePublishKeyIsKeptNowhere) {
    auto client = signedIn(0);
    ASSERT_EQ(statusCode(
                  sendMultipart(HTTPMethod::POST, "settings/log/", logForm(1000), client->token())),
              "SUCCESS");
    const auto data = folder / "data";
    EXPECT_EQ(modeOf(data), 0700u);
    for (const char* name : {"quovana-server.sqlite", "quovana-server.sqlite-wal",
                             "quovana-server.sqlite-shm", "text-messages.txt"}) {
        // The side files of the database and the message file need not exist at this moment, so
        // only those present are checked.
        if (std::filesystem::exists(data / name)) {
            EXPECT_EQ(modeOf(data / name), 0600u) << name;
        }
    }
    size_t uploads = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "uploads" / "logs")) {
        EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
        ++uploads;
    }
    // Without this count the loop above would pass on an empty folder.
    EXPECT_EQ(uploads, 1u);

    // Copied before the stop, to be compared with the files and later with the key of the
    // restarted server.
    const std::string publishKey = sampleServer->context().pubSubKeys.publishKey;
    sampleServer->stop();
    for (const char* name : {"quovana-server.sqlite", "quovana-server.sqlite-wal"})
        EXPECT_EQ(contentsOf(data / name).find(publishKey), std::string::npos) << name;

    // A folder left open by an earlier version is closed again at the next start.
    std::filesystem::permissions(data, std::filesystem::perms::all,
                                 std::filesystem::perm_options::replace);
    // Sets the mode to 0644, readable by all, so the 0600 expected below can come only from the
    // restart.
    std::filesystem::permissions(
        data / "quovana-server.sqlite",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        std::filesystem::perm_options::replace);
    restartServer();
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(data / "quovana-server.sqlite"), 0600u);
    // A key that is kept nowhere has to be made anew at each start, so the two must differ.
    EXPECT_NE(sampleServer->context().pubSubKeys.publishKey, publishKey);
}

// The sample world is dated from the moment its folder was made: yesterday's news, chats up to
// a little before, events to come; a later start keeps those dates.
TEST_F(DataFolder, TheSampleWorldIsDatedFromTheDayTheFolderWasMade) {
    const auto made =
        std::chrono::duration_cast<std::chrono::microseconds>(sampleWorldClock().time_since_epoch())
            .count();
    // Times are in microseconds: 3600 * 1000000 is 3.6 billion, too large for a 32-bit int, hence
    // the ll.
    constexpr int64_t kHour = 3600ll * 1000000;
    // Reads the text down to the minute and drops the seconds, so a time can come out up to a
    // minute early.
    const auto timeOf = [](const nlohmann::json& text) {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0;
        std::sscanf(text.get<std::string>().c_str(), "%d-%d-%dT%d:%d", &year, &month, &day, &hour,
                    &minute);
        return server::ServerTime::fromCalendar(year, month, day, hour, minute);
    };
    // Fetches the context anew on each call, so the second call reads the restarted server.
    const auto dates = [this, &timeOf] {
        auto& context = sampleServer->context();
        int64_t newestNews = 0;
        for (const auto* news : context.catalogue.ofType("NEWS"))
            newestNews = std::max(newestNews, timeOf(news->object["created"]));
        int64_t firstEvent = INT64_MAX;
        for (const auto* event : context.catalogue.ofType("EVENT"))
            firstEvent = std::min(firstEvent, timeOf(event->object["start_date"]));
        return std::array<int64_t, 3>{newestNews, context.chats.newestEntryTime(), firstEvent};
    };
    const auto first = dates();
    // 48 hours and not 24, since at 23:00 an item from the start of yesterday is already 47 hours
    // old.
    EXPECT_GT(first[0], made - 48 * kHour) << "the newest news is older than yesterday";
    EXPECT_LT(first[0], made);
    EXPECT_GT(first[1], made - kHour) << "the newest chat message is not of today";
    EXPECT_LT(first[1], made);
    EXPECT_GT(first[2], made) << "the events are not to come";

    // Starts again on the same folder with the clock 40 days ahead. Dates worked out anew at each
    // start would move by those 40 days and fail the comparison.
    restartServer([](server::SampleServerOptions& options) {
        options.clock = [] { return sampleWorldClock() + std::chrono::days(40); };
    });
    EXPECT_EQ(dates(), first);
}

TEST_F(DataFolder, AMembersUploadsStopAtTheQuotaAndTheRefusedFileIsNotKept) {
    // The quota is 1024 KiB. Two uploads of 400 make 800; a third would make 1200 and is refused;
    // 200 more make 1000 and fit, which also shows that the refused file was not counted.
    restartServer(
        [](server::SampleServerOptions& options) { options.uploadQuotaBytes = 1024 * 1024; });
    auto liora = signedIn(0, "liora");
    auto caspian = signedIn(1, "caspian");
    auto upload = [&](ClientStack& client, size_t size) {
        return statusCode(
            sendMultipart(HTTPMethod::POST, "settings/log/", logForm(size), client.token()));
    };
    EXPECT_EQ(upload(*liora, 400 * 1024), "SUCCESS");
    EXPECT_EQ(upload(*liora, 400 * 1024), "SUCCESS");
    EXPECT_EQ(upload(*liora, 400 * 1024), "UPLOAD_QUOTA_EXCEEDED");
    EXPECT_EQ(upload(*liora, 200 * 1024), "SUCCESS") << "what still fits is kept";
    EXPECT_EQ(upload(*caspian, 400 * 1024), "SUCCESS") << "the quota is each member's own";
    size_t kept = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder / "data" / "uploads" / "logs"))
        ++kept;
    // Three files of the first member and one of the second; the refused upload must leave none
    // behind.
    EXPECT_EQ(kept, 4u);
}

TEST_F(DataFolder, ASecondServerOnATakenPortFailsClearlyAndTheFirstKeepsItsTraffic) {
    server::SampleServerOptions options;
    // A data folder of its own leaves the port as the only thing the two servers contend for.
    options.dataDirectory = folder / "second";
    options.port = sampleServer->port();
    options.passwordIterations = qvtest::kTestPasswordIterations;
    server::SampleServer second(options);
    try {
        second.start();
        ADD_FAILURE() << "a second server bound a taken port";
    } catch (const std::runtime_error& error) {
        // The message is checked too, so a start that fails for some other reason does not pass.
        EXPECT_NE(std::string(error.what()).find("already in use"), std::string::npos)
            << error.what();
    }
    // Repeated, because on a shared port a single request could reach the first server by chance.
    // No token is sent, so 401 is the proper answer.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(send(HTTPMethod::GET, "stream/summary/").statusCode, 401);
}

} // namespace
} // namespace qvtest
