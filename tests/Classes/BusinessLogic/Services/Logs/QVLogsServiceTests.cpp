/*
 * Checks the log upload service against a local test server: the multipart request it sends, and
 * how server refusals and unreadable files reach the caller. The send helper starts an upload,
 * runs the main loop until the completion fires, and returns what the completion recorded. A test
 * that expects a request sets up the server route before sending.
 */
#include "Classes/BusinessLogic/Services/Logs/QVLogsServiceImplementation.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace qvtest {
namespace {

class LogsService : public RequestTestFixture {
protected:
    LogsService() { service->requestCreator = requestCreator; }

    struct Outcome {
        int calls = 0;
        std::optional<QVError> error;
        bool onMainThread = false;
    };
    std::shared_ptr<Outcome> send(const std::string& path) {
        // Shared with the completion, so a late call still has somewhere to write if the wait
        // gives up first.
        auto outcome = std::make_shared<Outcome>();
        service->sendLogFileWithPathCompletion(path, [outcome](std::optional<QVError> error) {
            outcome->error = std::move(error);
            outcome->onMainThread = platform::RunLoop::isMainThread();
            // Raised after the other fields are filled, because the wait ends on this count.
            ++outcome->calls;
        });
        EXPECT_TRUE(runMainLoopUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }

    std::shared_ptr<QVLogsServiceImplementation> service =
        std::make_shared<QVLogsServiceImplementation>();
};

TEST_F(LogsService, UploadsTheArchiveAsTheLogFilePart) {
    server.route("POST", "/api/v1/settings/log/", 200, envelope(true));
    const auto archive = folder() / "u1_a_b.zip";
    // The explicit length of 8 keeps the zero byte and the text after it; without it the string
    // would end after four bytes.
    const std::string bytes("PK\x03\x04\0zip", 8);
    ASSERT_FALSE(platform::FileManager::writeAtomically(archive, bytes));
    auto outcome = send(archive.string());
    EXPECT_FALSE(outcome->error);
    EXPECT_TRUE(outcome->onMainThread);
    auto request = server.lastRequest();
    ASSERT_TRUE(request);
    ASSERT_EQ(request->files.size(), 1u);
    EXPECT_EQ(request->files[0].name, "logFile");
    EXPECT_EQ(request->files[0].fileName, "u1_a_b.zip");
    EXPECT_EQ(request->files[0].contentType, "application/zip");
    EXPECT_EQ(request->files[0].content, bytes);
}

TEST_F(LogsService, AServerRefusalReachesTheCompletion) {
    // The HTTP status is still 200, so the error has to come from the false flag in the response
    // body.
    server.route("POST", "/api/v1/settings/log/", 200, envelope(false));
    const auto archive = folder() / "u1.zip";
    ASSERT_FALSE(platform::FileManager::writeAtomically(archive, "PK"));
    EXPECT_TRUE(send(archive.string())->error);
}

TEST_F(LogsService, AnUnreadableArchiveSendsNothing) {
    // The file is never created, so the failure must arise before any request is made, and still
    // be reported on the main thread.
    auto outcome = send((folder() / "missing.zip").string());
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->code, QVLogsServiceImplementation::kUnreadableLogFileError);
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
} // namespace qvtest
