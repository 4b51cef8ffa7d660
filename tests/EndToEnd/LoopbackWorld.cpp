/*
 * Runs the sample server and the client in the test's own process and asks that server questions
 * over HTTP. The server comes up before the client, because the client is launched with the
 * server's API address, and the destructor takes them down in the opposite order. Credentials come
 * from the sign-in sheet in the data folder. Each GET or PUT signs in afresh through one shared
 * helper, which turns a failure on the way into a discarded JSON value instead of an exception.
 */
#include "tests/EndToEnd/LoopbackWorld.h"

#include "Server/Core/SampleServer.h"
#include "tests/EndToEnd/LoopbackClient.h"
#include "tests/support/SampleWorldClock.h"
#include "tests/support/SignInSheet.h"
#include "tests/support/TestPasswordIterations.h"

#include <httplib.h>

#include <pthread.h>

#include <functional>
#include <stdexcept>

namespace endtoend {

namespace {

using Request = std::function<httplib::Result(httplib::Client&, const std::string& apiPath,
                                              const httplib::Headers& session)>;

// The answer to a request made with a session of the member's own, signed in for it.
nlohmann::json answerSignedIn(const std::string& apiBase, const LoopbackWorld::Member& member,
                              const Request& request) {
    const std::string origin = apiBase.substr(0, apiBase.find('/', 7));
    const std::string prefix = apiBase.substr(origin.size());
    httplib::Client client(origin);
    client.set_read_timeout(30, 0);
    auto signedIn = client.Post(
        prefix + "auth/", httplib::Params{{"email", member.email}, {"password", member.password}});
    if (!signedIn) return nlohmann::json::value_t::discarded;
    const auto session = nlohmann::json::parse(signedIn->body, nullptr, false);
    // A body that is not JSON parses to a discarded value, for which contains() is false, so it
    // ends here as well.
    if (!session.contains("token") || !session["token"].is_string())
        return nlohmann::json::value_t::discarded;
    auto answer = request(client, prefix,
                          {{"Authorization", "Token " + session["token"].get<std::string>()}});
    if (!answer) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(answer->body, nullptr, false);
}

} // namespace

std::unique_ptr<LoopbackWorld> LoopbackWorld::start(const std::filesystem::path& folder,
                                                    std::string* problem) {
    std::unique_ptr<LoopbackWorld> world(new LoopbackWorld());
    // Whatever an earlier run left in the folder is deleted, so callers must pass one that holds
    // nothing worth keeping.
    std::filesystem::remove_all(folder);
    world->dataFolder_ = folder / "server";
    server::SampleServerOptions options;
    options.dataDirectory = world->dataFolder_;
    options.passwordIterations = qvtest::kTestPasswordIterations;
    options.clock = qvtest::sampleWorldClock;
    world->server_ = std::make_unique<server::SampleServer>(options);
    // A new thread takes its creator's name, and the server's threads come from the one it starts.
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    pthread_setname_np(pthread_self(), kServerThreadName);
    try {
        world->server_->start();
    } catch (const std::exception& error) {
        // Restored on this path too, or the calling thread would go on under the server's name.
        pthread_setname_np(pthread_self(), name);
        *problem = std::string("the sample server did not start: ") + error.what();
        return nullptr;
    }
    pthread_setname_np(pthread_self(), name);

    // Launched only after the name is restored, so that threads the client starts from here do not
    // pass for the server's.
    world->client_ = LoopbackClient::launch(world->server_->apiBaseURL(), problem);
    // Dropping the world here runs its destructor, which stops the server that is already up.
    if (!world->client_) return nullptr;
    return world;
}

// The client goes first, while its server is still running.
LoopbackWorld::~LoopbackWorld() {
    client_.reset();
    if (server_) server_->stop();
}

LoopbackWorld::Member LoopbackWorld::sampleMember() const {
    auto [email, password] = qvtest::firstSignInSheetMember(dataFolder_);
    return {std::move(email), std::move(password)};
}

LoopbackWorld::Member LoopbackWorld::sampleMember(const std::string& email) const {
    auto [listed, password] = qvtest::signInSheetMember(dataFolder_, email);
    return {std::move(listed), std::move(password)};
}

std::string LoopbackWorld::address() const {
    return client_->address();
}

std::string LoopbackWorld::apiBaseURL() const {
    return server_->apiBaseURL();
}

nlohmann::json LoopbackWorld::answerFor(const Member& member, const std::string& path) const {
    return answerSignedIn(
        apiBaseURL(), member,
        [&](httplib::Client& client, const std::string& prefix, const httplib::Headers& session) {
            return client.Get(prefix + path, session);
        });
}

nlohmann::json LoopbackWorld::answerToPut(const Member& member, const std::string& path,
                                          const std::vector<Field>& fields) const {
    return answerSignedIn(
        apiBaseURL(), member,
        [&](httplib::Client& client, const std::string& prefix, const httplib::Headers& session) {
            // Params is a multimap, so fields that repeat a name are all kept.
            return client.Put(prefix + path, session,
                              httplib::Params(fields.begin(), fields.end()));
        });
}

std::vector<std::string> LoopbackWorld::firstPageNewsTitles(const Member& member) const {
    const auto page = answerFor(member, "stream/summary/?limit=50");
    std::vector<std::string> titles;
    // Also catches the discarded value of a failed request, on which value() would throw.
    if (!page.is_object()) return titles;
    for (const auto& block : page.value("stream", nlohmann::json::array())) {
        if (block.value("type", "") != "NEWS") continue;
        for (const auto& item : block.value("items", nlohmann::json::array()))
            if (item.contains("title") && item["title"].is_string())
                titles.push_back(item["title"].get<std::string>());
    }
    return titles;
}

} // namespace endtoend
