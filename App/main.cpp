#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Platform/Foundation/RunLoop.h"

#include <csignal>
#include <pthread.h>
#include <thread>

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

} // namespace

int main() {
    stopOnTerminationSignals();
    QVReachability::startMonitoring();
    platform::RunLoop::main().run();
    return 0;
}
