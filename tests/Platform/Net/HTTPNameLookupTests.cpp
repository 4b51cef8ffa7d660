#include "Platform/Net/URLError.h"
#include "tests/Platform/Net/HTTPTestFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kStalledHost = "qv-stalled-lookup";

// A host name whose lookup hangs until released, without a packet leaving the machine. The C
// library looks a name without dots up in the file HOSTALIASES names first; here that file is a
// FIFO, whose opening for reading waits for a writer. Released, it maps the name onto one with a
// label too long to be sent, so the lookup fails at once.
class StalledNameLookup {
public:
    StalledNameLookup() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qv-lookup-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        aliases_ = folder_ / "aliases";
        if (!folder_.empty() && mkfifo(aliases_.c_str(), 0600) == 0)
            setenv("HOSTALIASES", aliases_.c_str(), 1);
    }
    ~StalledNameLookup() {
        unsetenv("HOSTALIASES");
        release();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StalledNameLookup(const StalledNameLookup&) = delete;
    StalledNameLookup& operator=(const StalledNameLookup&) = delete;

    // True once a lookup has the aliases open and waits for their first line.
    bool isStuck() {
        if (writer_ < 0) writer_ = ::open(aliases_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return writer_ >= 0;
    }

    void release() {
        if (writer_ < 0) writer_ = ::open(aliases_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (writer_ < 0) return;
        const std::string line = std::string(kStalledHost) + " " + std::string(70, 'x') + "\n";
        [[maybe_unused]] const auto written = ::write(writer_, line.data(), line.size());
        ::close(writer_);
        writer_ = -1;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path aliases_;
    int writer_ = -1;
};

class HTTPNameLookup : public qvtest::HTTPTestFixture {};

// A picture whose host is still being looked up when the row that wanted it goes away is
// cancelled; the other requests must not wait for that lookup to end.
TEST_F(HTTPNameLookup, ACancelDuringALookupHoldsUpNoOtherTransfer) {
    StalledNameLookup lookup;
    platform::HTTPRequest picture = get("unused");
    picture.url = std::string("http://") + kStalledHost + "/picture.png";
    auto [pictureOutcome, pictureTask] = start(std::move(picture));
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return lookup.isStuck() || pictureOutcome->calls > 0; }));
    if (pictureOutcome->calls > 0)
        GTEST_SKIP() << "This system's resolver does not read HOSTALIASES.";

    pictureTask->cancel();
    server.route("GET", "/feed/", 200, "{}");
    auto feed = send(get("feed/"));
    const bool answered = qvtest::runMainLoopUntil([&] { return feed->calls > 0; });
    lookup.release();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(feed->error);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return pictureOutcome->calls > 0; }));
    ASSERT_TRUE(pictureOutcome->error);
    EXPECT_TRUE(pictureOutcome->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    EXPECT_EQ(server.requestCount(), 1u);
}

} // namespace
