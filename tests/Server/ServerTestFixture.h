#pragma once

#include "Platform/Net/HTTPMethod.h"
#include "Platform/Net/HTTPResponse.h"
#include "Platform/Net/MultipartForm.h"
#include "Server/Core/SampleServer.h"
#include "Server/Messaging/RecordingMessagePublisher.h"
#include "tests/Server/ClientStack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qvtest {

// The sample server in this process, on a free port, with a data folder of the test's own and,
// unless a test asks for the server's own publish/subscribe service, a publisher that records.
// Members sign in through the client's own request stack.
class ServerTestFixture : public testing::Test {
protected:
    enum class Publishing { Recorded, Service };

    struct Credentials {
        std::string email;
        std::string password;
        std::string profileID;
    };

    // A signed-in session as the publish/subscribe service knows it: the keys and names of the
    // messenger configuration.
    struct PubSubSession {
        std::string token;
        std::string profileID;
        std::string subscribeKey;
        std::string authKey;
        std::string uuid;

        // The subscribe path of the channel, as this session asks for it, without "tt".
        std::string subscribePath(const std::string& channel) const;
    };

    explicit ServerTestFixture(Publishing publishing = Publishing::Recorded);
    ~ServerTestFixture() override;

    // The sample members who can sign in, in the order of the README.
    static Credentials member(size_t index);
    // A new client stack for `name`, signed in as `member(index)`.
    std::unique_ptr<ClientStack> signedIn(size_t index, const std::string& name = "client");
    std::unique_ptr<ClientStack> client(const std::string& name);
    // A new session of `member(index)` on the device `name`, with its messenger configuration.
    PubSubSession pubSubSession(size_t index, const std::string& name);
    // The cursor a handshake of the session on the channel answers.
    std::string handshake(const PubSubSession& session, const std::string& channel);
    // Stops the server and starts a new one on the same data folder, with the options changed
    // by `adjust` (kept for later restarts).
    void restartServer(std::function<void(server::SampleServerOptions&)> adjust = nullptr);

    // A raw exchange, for answers the client's stack keeps to itself (401) and for requests
    // the client never sends. `path` is below the API base, as it goes on the wire.
    platform::HTTPResponse
    send(platform::HTTPMethod method, const std::string& path, const std::string& body = "",
         const std::string& token = "",
         const std::string& contentType = "application/x-www-form-urlencoded");
    platform::HTTPResponse sendMultipart(platform::HTTPMethod method, const std::string& path,
                                         platform::MultipartForm form, const std::string& token);
    // GET of an absolute URL (a picture the server links to).
    platform::HTTPResponse fetch(const std::string& url);
    // The HTTP status of the member's feed request, or empty when none came within `seconds`: for
    // probes that would keep it waiting far longer.
    std::optional<int64_t> feedStatusWithin(const std::string& token, double seconds);
    // The envelope's status code of a raw answer; empty when the body is no envelope.
    static std::string statusCode(const platform::HTTPResponse& response);

    std::filesystem::path folder;
    const Publishing publishing;
    // Null when the service publishes.
    std::shared_ptr<server::RecordingMessagePublisher> publisher;
    std::unique_ptr<server::SampleServer> sampleServer;

private:
    void startServer();

    std::function<void(server::SampleServerOptions&)> adjust_;
    platform::HTTPResponse exchange(platform::HTTPRequest request);
};

} // namespace qvtest
