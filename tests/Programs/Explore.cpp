// quovana-explore: signs in and taps through the whole client, as tests/Explorer describes.

#include "App/Console/DevicePushes.h"
#include "App/Pages/NetWebPageSource.h"
#include "Classes/BusinessLogic/Requests/QVRequest+Timings.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/Core/Categories/ImageLoaderOperation+Logs.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/AddressBook.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Device/SampleAddressBook.h"
#include "Platform/Device/SamplePhotoLibrary.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/WebView.h"
#include "Server/Core/SampleServer.h"
#include "tests/Explorer/Explorer.h"
#include "tests/Explorer/ExplorerOptions.h"
#include "tests/Explorer/ExplorerReport.h"
#include "tests/Explorer/LoopbackPageSource.h"
#include "tests/support/SignInSheet.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A data folder of its own for this run: the client's state never meets a member's.
std::filesystem::path makeRunFolder() {
    // mkdtemp writes the unique suffix over the six X's in place, so the pattern is a mutable
    // string and holds the folder's real path afterwards. An empty path tells main that no folder
    // could be made.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quovana-explore-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The client as `quovana` starts it, pointed at the server, on the stand-in device.
std::shared_ptr<QVAppDelegate> launchClient(const std::string& apiURL) {
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, apiURL.c_str(), 1);
    // The sample server serves the publish/subscribe service on the API's own address.
    const auto origin = apiURL.substr(0, apiURL.find('/', apiURL.find("//") + 2));
    // The search for the slash starts past the two that follow the scheme, so origin ends before
    // the path. Without a path, find gives npos and substr keeps the whole address.
    setenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable, origin.c_str(), 1);
    QVRequestTimings::installOnce();
    ImageLoaderOperationLogs::installOnce();
    platform::WebView::setPageSource(
        std::make_shared<LoopbackPageSource>(std::make_shared<NetWebPageSource>()));
    platform::SamplePhotoLibrary::seed(platform::PhotoLibrary::shared());
    platform::SampleAddressBook::seed(*platform::AddressBook::shared());
    DevicePushes::installDeviceToken();
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    auto delegate = std::make_shared<QVAppDelegate>();
    auto application = platform::Application::shared();
    application->setDelegate(delegate);
    if (!application->simulateLaunch()) return nullptr;
    return delegate;
}

// Takes the options by value, since a run without an API address fills in its own. Returns 0 only
// when the report counted no fault, else 1.
int explore(ExplorerOptions options, const std::filesystem::path& folder) {
    // Declared outside the if so that the server lives until the exploring is over; it stays null
    // when the options name an API address.
    std::unique_ptr<server::SampleServer> sampleServer;
    if (!options.apiURL) {
        server::SampleServerOptions serverOptions;
        serverOptions.dataDirectory = folder / "server";
        sampleServer = std::make_unique<server::SampleServer>(serverOptions);
        sampleServer->start();
        options.apiURL = sampleServer->apiBaseURL();
        // With a server of its own, the run overwrites the email and password from the options
        // with those of a member looked up in that server's data folder.
        std::tie(options.email, options.password) =
            qvtest::firstSignInSheetMember(serverOptions.dataDirectory);
    }
    setenv("QUOVANA_HOME", (folder / "client").c_str(), 1);
    std::filesystem::create_directories(folder / "client");
    // The application holds its delegate weakly.
    const auto delegate = launchClient(*options.apiURL);
    ExplorerReport report(std::cout, options.reportFile);
    if (!delegate) {
        report.fault("launch", "-", "-", "the client did not launch");
        report.finish();
        return 1;
    }
    Explorer explorer(report, options.depth, *options.apiURL);
    try {
        // signIn answers with a description of the problem, so an empty string means it worked and
        // the tabs can be explored.
        if (auto problem = explorer.signIn(options.email, options.password); !problem.empty()) {
            report.fault("sign-in", "landing", "-", problem);
            std::cerr << "The screen:\n" << platform::ScreenDump::dump();
        } else {
            const auto tabs =
                options.startTab.empty() ? explorer.tabTitles() : std::vector{options.startTab};
            for (const auto& tab : tabs) {
                // A tab that reports something missing is noted as a fault, and the loop goes on
                // with the next one.
                if (auto missing = explorer.exploreTab(tab, options.through, options.skip);
                    !missing.empty())
                    report.fault("start", "tab bar", tab, missing);
            }
            explorer.finish();
        }
    } catch (const std::exception& exception) {
        // An exception becomes a fault, so the report is still finished and the server still
        // stopped.
        report.fault("exception", "-", "-", exception.what());
    }
    report.finish();
    if (sampleServer) sampleServer->stop();
    return report.faultCount() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ExplorerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "quovana-explore: " << error << "\n" << ExplorerOptions::usage();
        // Exit status 2 is for options that don't parse; 1 means faults or a failed run, 0 a run
        // without faults or a request for help.
        return 2;
    }
    if (options->help) {
        std::cout << ExplorerOptions::usage();
        return 0;
    }
    // Made only once the options are accepted, so help and usage errors leave no folder behind.
    const auto folder = makeRunFolder();
    if (folder.empty()) {
        std::cerr << "quovana-explore: cannot make a data folder\n";
        return 1;
    }
    int status = 1;
    try {
        status = explore(*options, folder);
    } catch (const std::exception& exception) {
        std::cerr << "quovana-explore: uncaught exception: " << exception.what() << '\n';
    }
    // The error_code overload reports a failure instead of throwing, so a folder that can't be
    // removed doesn't change the exit status.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // Worker threads may still be finishing the client's last blocks: the process ends without
    // static destructors, so they never meet a torn-down singleton.
    std::fflush(nullptr);
    // _Exit need not flush open streams as a normal exit does, which is why they are flushed just
    // before.
    std::_Exit(status);
}
