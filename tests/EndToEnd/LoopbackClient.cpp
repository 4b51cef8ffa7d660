/*
 * Brings up the whole client inside this process: the API address goes into the environment and
 * the browser front end starts, then the request and image logs, storyboards and container are
 * installed, and last the application launches with its delegate. A failure at the front end or
 * the launch gives back nothing.
 */
#include "tests/EndToEnd/LoopbackClient.h"

#include "App/Web/WebFrontEnd.h"
#include "Classes/BusinessLogic/Requests/QVRequest+Timings.h"
#include "Classes/Core/Categories/ImageLoaderOperation+Logs.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"

#include <cstdlib>

namespace endtoend {

std::unique_ptr<LoopbackClient> LoopbackClient::launch(const std::string& apiBaseURL,
                                                       std::string* problem) {
    std::unique_ptr<LoopbackClient> client(new LoopbackClient());
    // What scripts/run hands the client; its data folder is the process's own.
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, apiBaseURL.c_str(), 1);
    client->web_ = WebFrontEnd::start(0, problem, 60);
    if (!client->web_) return nullptr;
    QVRequestTimings::installOnce();
    ImageLoaderOperationLogs::installOnce();
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    auto application = platform::Application::shared();
    client->delegate_ = std::make_shared<QVAppDelegate>();
    application->setDelegate(client->delegate_);
    if (!application->simulateLaunch()) {
        *problem = "the client did not launch";
        return nullptr;
    }
    return client;
}

// Members go in reverse order of declaration, which would release the delegate, and the window it
// holds, first. The reset ends the front end while both still exist.
LoopbackClient::~LoopbackClient() {
    web_.reset();
}

std::string LoopbackClient::address() const {
    return web_->address();
}

} // namespace endtoend
