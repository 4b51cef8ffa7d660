// quovana-server: the sample server on 127.0.0.1, until SIGINT or SIGTERM.
//
//   quovana-server [--port N] [--data FOLDER] [--stop-with-parent] [--feed-rounds N]
//
// Prints "Quovana sample server: <API base URL>", "Sign-in sheet: <file>" (the sample members'
// e-mail addresses and passwords), then "Publish/subscribe: <origin>", once it answers requests.
// With --stop-with-parent it also stops when the process that started it ends (scripts/run starts
// it beside the client). --feed-rounds makes the home feed longer than the six or so pages members
// see, for walks that must reach past the client's caches (bench/feed-memory).

#include "Server/Content/SampleSeeder.h"
#include "Server/Core/SampleServer.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

std::filesystem::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "quovana-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quovana-server";
    return std::filesystem::current_path() / "quovana-server-data";
}

int usage() {
    std::cerr << "usage: quovana-server [--port N] [--data FOLDER] [--stop-with-parent] "
                 "[--feed-rounds N]"
              << std::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    server::SampleServerOptions options;
    options.dataDirectory = defaultDataFolder();
    bool stopWithParent = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return usage();
            options.port = static_cast<int>(port);
        } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            options.dataDirectory = argv[++i];
        } else if (std::strcmp(argv[i], "--feed-rounds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long rounds = std::strtol(argv[++i], &end, 10);
            // Bounded, so a mistyped count cannot build a feed that fills the memory.
            if (*end != '\0' || rounds < 1 || rounds > 1000) return usage();
            options.feedRounds = static_cast<size_t>(rounds);
        } else if (std::strcmp(argv[i], "--stop-with-parent") == 0) {
            stopWithParent = true;
        } else {
            return usage();
        }
    }

    // Signals are taken by sigwait below, so stopping needs no work inside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    pid_t parent = getppid();
    if (stopWithParent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have ended before the request took effect.
        if (getppid() != parent) return 0;
    }

    server::SampleServer sampleServer(options);
    try {
        sampleServer.start();
    } catch (const std::exception& error) {
        std::cerr << "quovana-server: " << error.what() << std::endl;
        return 1;
    }
    std::cout << "Quovana sample server: " << sampleServer.apiBaseURL() << "\n"
              << "Sign-in sheet: " << (options.dataDirectory / server::kSignInSheetName).string()
              << "\n"
              << "Publish/subscribe: " << sampleServer.origin() << std::endl;
    std::cerr << "Data folder: " << options.dataDirectory.string() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    sampleServer.stop();
    return 0;
}
