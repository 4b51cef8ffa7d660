#include "App/CommandLineOptions.h"
#include "App/Console/ConsoleFrontEnd.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"

#include <csignal>
#include <future>
#include <iostream>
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
// of the input or "quit" stops the loop.
void readConsoleCommands() {
    auto console = std::make_shared<ConsoleFrontEnd>(std::cout);
    std::thread([console] {
        std::string line;
        while (std::getline(std::cin, line)) {
            auto done = std::make_shared<std::promise<bool>>();
            auto running = done->get_future();
            platform::DispatchQueue::main()->async(
                [console, line, done] { done->set_value(console->execute(line)); });
            if (!running.get()) break;
        }
        platform::RunLoop::main().stop();
    }).detach();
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
    stopOnTerminationSignals();
    QVReachability::startMonitoring();
    if (options->console) readConsoleCommands();
    platform::RunLoop::main().run();
    return 0;
}
