#include "App/CommandLineOptions.h"
#include "App/Console/ConsoleFrontEnd.h"
#include "App/Console/DevicePushes.h"
#include "App/Pages/NetWebPageSource.h"
#include "App/Web/WebFrontEnd.h"
#include "Classes/BusinessLogic/Requests/QVRequest+Timings.h"
#include "Classes/Core/Categories/ImageLoaderOperation+Logs.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/AddressBook.h"
#include "Platform/Device/ApplicationMain.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Device/SampleAddressBook.h"
#include "Platform/Device/SamplePhotoLibrary.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/PDF/PopplerPDFDocument.h"
#include "Platform/UI/FontSet.h"
#include "Platform/UI/WebView.h"

#include <csignal>
#include <future>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Signals are taken by a thread of their own so that stopping the loop needs no work inside a
// signal handler.
void stopOnTerminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        int received = 0;
        sigwait(&signals, &received);
        platform::RunLoop::main().stop();
    }).detach();
}

// Lines are read on a thread of their own and run on the main queue, one after another; the end
// of the input or "quit" stops the loop. The front end holds views and touches, so the caller (the
// main thread) owns it: the reader only reaches it from the main queue, and its last reference
// never goes with the reader thread.
std::shared_ptr<ConsoleFrontEnd> readConsoleCommands() {
    auto console = std::make_shared<ConsoleFrontEnd>(std::cout);
    std::thread([weak = std::weak_ptr(console)] {
        std::string line;
        while (std::getline(std::cin, line)) {
            auto done = std::make_shared<std::promise<bool>>();
            auto running = done->get_future();
            platform::DispatchQueue::main()->async([weak, line, done] {
                auto front = weak.lock();
                done->set_value(front && front->execute(line));
            });
            if (!running.get()) break;
        }
        platform::RunLoop::main().stop();
    }).detach();
    return console;
}

// Serves the browser front end on the given port (the default without one) and says where.
std::unique_ptr<WebFrontEnd> startWebFrontEnd(const char* portArgument) {
    const auto port = portArgument ? WebFrontEnd::parsePort(portArgument)
                                   : std::optional<uint16_t>(WebFrontEnd::kDefaultPort);
    std::string error = "the port is a number from 0 to 65535";
    auto web = port ? WebFrontEnd::start(*port, &error) : nullptr;
    if (!web) {
        std::cerr << "quovana --web: " << error << '\n';
        return nullptr;
    }
    std::cout << "Quovana is at " << web->address() << std::endl;
    return web;
}

// Pictures and their surfaces are large blocks that come and go as a list scrolls. Without a fixed
// threshold the allocator raises it past a freed picture's size, so the next pictures land in the
// heap and leave holes there when let go; mapped on their own, they return to the system.
// The heap's free top is kept up to a few megabytes: giving back a frame's worth of memory after
// every frame sent costs each core a flush of its address cache.
void keepLargeBlocksMapped() {
    constexpr int kMappedFromBytes = 128 * 1024;
    constexpr int kTrimmedFromBytes = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimmedFromBytes);
}

// Long-lived objects (a page's models, the layouts kept) land among a burst's temporaries, so the
// heap and the workers' arenas keep pages that hold nothing but freed memory. They go back to the
// system once the loop has run nothing for a few frames' time: when the member pauses, never
// between the frames of a scroll. The walk over the heap takes milliseconds, so a worker makes
// it and the next touch finds the main thread free.
void giveBackFreedMemoryInPauses() {
    constexpr double kPauseSeconds = 0.05;
    platform::RunLoop::main().setSettledObserver(
        [] {
            platform::DispatchQueue::global(platform::QueuePriority::Background)->async([] {
                malloc_trim(0);
            });
        },
        kPauseSeconds);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options =
        CommandLineOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "quovana: " << error << "\n" << CommandLineOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << CommandLineOptions::usage();
        return 0;
    }
    keepLargeBlocksMapped();
    giveBackFreedMemoryInPauses();
    platform::FontSet::loadInBackground();
    stopOnTerminationSignals();
    std::unique_ptr<WebFrontEnd> web;
    std::shared_ptr<ConsoleFrontEnd> console;
    if (options->console) console = readConsoleCommands();
    if (options->web) {
        web = startWebFrontEnd(options->webPort ? options->webPort->c_str() : nullptr);
        if (!web) return 1;
    }
    // Where the logging categories' load hooks would run: before anything is requested.
    QVRequestTimings::installOnce();
    ImageLoaderOperationLogs::installOnce();
    platform::WebView::setPageSource(std::make_shared<NetWebPageSource>());
    platform::PopplerPDFDocument::install();
    platform::LitehtmlPage::install();
    // The stand-in device has no pictures of its own for the photo picker.
    platform::SamplePhotoLibrary::seed(platform::PhotoLibrary::shared());
    // Nor an address book, for finding contacts.
    platform::SampleAddressBook::seed(*platform::AddressBook::shared());
    // Each data folder is a device of its own to the push gateway.
    DevicePushes::installDeviceToken();
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    return platform::ApplicationMain(std::make_shared<QVAppDelegate>());
}
