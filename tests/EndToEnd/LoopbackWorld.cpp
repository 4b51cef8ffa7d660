#include "tests/EndToEnd/LoopbackWorld.h"

#include "App/Web/WebFrontEnd.h"
#include "Classes/BusinessLogic/Requests/QVRequest+Timings.h"
#include "Classes/Core/Categories/ImageLoaderOperation+Logs.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Server/Core/SampleServer.h"
#include "tests/support/SampleWorldClock.h"
#include "tests/support/SignInSheet.h"
#include "tests/support/TestPasswordIterations.h"

#include <httplib.h>

#include <pthread.h>

#include <cstdlib>
#include <stdexcept>

namespace endtoend {

std::unique_ptr<LoopbackWorld> LoopbackWorld::start(const std::filesystem::path& folder,
                                                    std::string* problem) {
    std::unique_ptr<LoopbackWorld> world(new LoopbackWorld());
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
        pthread_setname_np(pthread_self(), name);
        *problem = std::string("the sample server did not start: ") + error.what();
        return nullptr;
    }
    pthread_setname_np(pthread_self(), name);

    // What scripts/run hands the client; its data folder is the test process's own.
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, world->server_->apiBaseURL().c_str(), 1);
    world->web_ = WebFrontEnd::start(0, problem, 60);
    if (!world->web_) return nullptr;
    QVRequestTimings::installOnce();
    ImageLoaderOperationLogs::installOnce();
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    auto application = platform::Application::shared();
    world->delegate_ = std::make_shared<QVAppDelegate>();
    application->setDelegate(world->delegate_);
    if (!application->simulateLaunch()) {
        *problem = "the client did not launch";
        return nullptr;
    }
    return world;
}

LoopbackWorld::~LoopbackWorld() {
    web_.reset();
    if (server_) server_->stop();
}

LoopbackWorld::Member LoopbackWorld::sampleMember() const {
    auto [email, password] = qvtest::firstSignInSheetMember(dataFolder_);
    return {std::move(email), std::move(password)};
}

std::string LoopbackWorld::address() const {
    return web_->address();
}

std::string LoopbackWorld::apiBaseURL() const {
    return server_->apiBaseURL();
}

nlohmann::json LoopbackWorld::answerFor(const Member& member, const std::string& path) const {
    const std::string apiBase = apiBaseURL();
    const std::string origin = apiBase.substr(0, apiBase.find('/', 7));
    const std::string prefix = apiBase.substr(origin.size());
    httplib::Client client(origin);
    client.set_read_timeout(30, 0);
    auto signedIn = client.Post(
        prefix + "auth/", httplib::Params{{"email", member.email}, {"password", member.password}});
    if (!signedIn) return nlohmann::json::value_t::discarded;
    const auto session = nlohmann::json::parse(signedIn->body, nullptr, false);
    if (!session.contains("token") || !session["token"].is_string())
        return nlohmann::json::value_t::discarded;
    auto answer = client.Get(prefix + path,
                             {{"Authorization", "Token " + session["token"].get<std::string>()}});
    if (!answer) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(answer->body, nullptr, false);
}

std::vector<std::string> LoopbackWorld::firstPageNewsTitles(const Member& member) const {
    const auto page = answerFor(member, "stream/summary/?limit=50");
    std::vector<std::string> titles;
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
