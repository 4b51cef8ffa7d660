#pragma once

#include "Platform/Foundation/JSON.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace server {
class SampleServer;
} // namespace server

namespace endtoend {

class LoopbackClient;

// What a person gets from scripts/run, in this process and on 127.0.0.1 only: the sample server on
// a data folder of its own, the client launched as `quovana --web` launches it and pointed at
// that server, and the client's browser front end on a free port. Main thread only.
class LoopbackWorld {
public:
    struct Member {
        std::string email;
        std::string password;
    };
    // A form field: name and value.
    using Field = std::pair<std::string, std::string>;

    // The name of the sample server's threads, which they take from the thread that starts it, so
    // that a measure of the client can leave them out.
    static constexpr const char* kServerThreadName = "sample-server";

    // Empty, with the reason in `problem`, when a part does not start.
    static std::unique_ptr<LoopbackWorld> start(const std::filesystem::path& folder,
                                                std::string* problem);
    ~LoopbackWorld();
    LoopbackWorld(const LoopbackWorld&) = delete;
    LoopbackWorld& operator=(const LoopbackWorld&) = delete;

    // The first member of the server's sign-in sheet; empty when the sheet cannot be read.
    Member sampleMember() const;
    // The member of the sign-in sheet with the e-mail; empty when the sheet does not list it.
    Member sampleMember(const std::string& email) const;
    // The browser front end's page.
    std::string address() const;
    // "http://127.0.0.1:<port>/api/v1/"
    std::string apiBaseURL() const;
    // The server's answer to a GET of `path` (under the API, with its query) for a session of the
    // caller's own; a discarded value when the sign-in or the request fails.
    nlohmann::json answerFor(const Member& member, const std::string& path) const;
    // The same for a PUT of the form fields.
    nlohmann::json answerToPut(const Member& member, const std::string& path,
                               const std::vector<Field>& fields) const;
    // The news titles of the member's first feed page; empty when it cannot be read.
    std::vector<std::string> firstPageNewsTitles(const Member& member) const;

private:
    LoopbackWorld() = default;

    std::filesystem::path dataFolder_;
    std::unique_ptr<server::SampleServer> server_;
    std::unique_ptr<LoopbackClient> client_;
};

} // namespace endtoend
