/*
 * Checks how image downloads end up in the log file. A fixture joins a QVLogger on a scratch
 * folder to an ImageLoaderOperationLogs, the tests announce a timing through the shared observers,
 * and the resulting row is read back from disk. The row is not there as soon as notify returns, so
 * reading goes through a main loop wait. The reduction of URLs is checked apart from this, through
 * a static call that needs no logger.
 */
#include "Classes/Core/Categories/ImageLoaderOperation+Logs.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageLoaderTiming.h"
#include "Platform/UI/ImageLoaderTimingObservers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

class ImageLoaderOperationLogsTest : public testing::Test {
protected:
    ImageLoaderOperationLogsTest() {
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        // This version is what the rows are expected to end with. It lives in a shared object, so
        // the destructor resets it for the tests that follow.
        platform::ApplicationInfo::shared()->setShortVersionString("2.0");
    }
    ~ImageLoaderOperationLogsTest() override { platform::ApplicationInfo::shared()->reset(); }

    std::vector<std::string> newestRow() {
        std::optional<QVError> error;
        std::vector<std::vector<std::string>> rows;
        // Waits for exactly two rows, the header and the one download, so a test can log only one
        // row before calling this.
        EXPECT_TRUE(runMainLoopUntil([&] {
            rows = QVLogFile(logger->filePath()).rows(error);
            return rows.size() == 2;
        }));
        // After a timeout there may be no rows at all, and back() on an empty vector is undefined.
        return rows.empty() ? std::vector<std::string>() : rows.back();
    }

    // Declaration order matters: the logger is built from this path and the logs from the logger,
    // all before the constructor body empties the folder.
    const std::filesystem::path documents = TestEnvironment::home() / "image-logs" / "Documents";
    std::shared_ptr<QVLogger> logger = std::make_shared<QVLogger>(documents);
    ImageLoaderOperationLogs logs{logger};
};

TEST_F(ImageLoaderOperationLogsTest, ADownloadedPictureIsLoggedAsAFullQualityJPEG) {
    // Four pixels of four bytes each make the 16 bytes.
    auto image = platform::Image::withPixels(2, 2, std::vector<uint8_t>(16, 200));
    ASSERT_TRUE(image);
    platform::ImageLoaderTiming timing;
    timing.url = "https://cdn.quovana.com/p/a.png?signature=secret#x";
    // Seconds here, milliseconds in the row: 0.25 becomes "250".
    timing.duration = 0.25;
    timing.statusCode = 200;
    // Differs from the size of the image as a JPEG, so the row shows which of the two was logged.
    timing.bytesReceived = 99;
    timing.image = image;
    platform::ImageLoaderTimingObservers::shared().notify(timing);
    EXPECT_THAT(newestRow(),
                testing::ElementsAre(testing::_, "https://cdn.quovana.com/p/a.png", "250", "0",
                                     std::to_string(image->jpegData(1.0)->size()), "200", "2.0"));
}

TEST_F(ImageLoaderOperationLogsTest, AFailedDownloadIsLoggedWithNoBytesReceived) {
    platform::ImageLoaderTiming timing;
    timing.url = "https://cdn.quovana.com/p/missing.png";
    timing.statusCode = 404;
    // Without an image the row says "0" even though 512 bytes are reported here.
    timing.bytesReceived = 512;
    platform::ImageLoaderTimingObservers::shared().notify(timing);
    EXPECT_THAT(newestRow(),
                testing::ElementsAre(testing::_, timing.url, "0", "0", "0", "404", "2.0"));
}

TEST(ImageLoaderOperationLogsURL, KeepsNoQueryFragmentOrUserInformation) {
    struct Case {
        std::string url;
        std::string logged;
    };
    // The port stays while the user information goes. Text that is no URL is still cut at its
    // question mark.
    const std::vector<Case> cases = {
        {"https://cdn.example.com/a/b.jpg", "https://cdn.example.com/a/b.jpg"},
        {"https://user:pw@cdn.example.com:8443/a.jpg?token=t",
         "https://cdn.example.com:8443/a.jpg"},
        {"http://[::1]/a.png#f", "http://[::1]/a.png"},
        {"not a url?token=t", "not a url"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ImageLoaderOperationLogs::loggedURL(c.url), c.logged);
    }
}

} // namespace
} // namespace qvtest
