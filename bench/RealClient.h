#pragma once

#include <memory>
#include <string>

namespace endtoend {
class LoopbackWorld;
} // namespace endtoend

namespace qvbench {

// The client as `quovana --web` runs it (the sample server, the browser front end and the
// application in this process, on loopback), launched as a fresh install and, when asked, signed
// in by taps and typing with the question about notifications closed and the first page's news on
// screen; else on the landing screen. Torn down as a fresh install would be, so the next benchmark
// starts signed out. Main thread only.
class RealClient {
public:
    enum class Start { SignedOut, OnTheFeed };

    explicit RealClient(Start start);
    ~RealClient();
    RealClient(const RealClient&) = delete;
    RealClient& operator=(const RealClient&) = delete;

    // Empty once the client shows what was asked.
    const std::string& problem() const { return problem_; }
    // The browser front end's page.
    std::string address() const;

    // Pictures still on their way change the screen when they land: the screen is taken once a
    // second has passed without a frame, as the still-screen test takes it, so that each run finds
    // the same screen.
    static void waitUntilThePicturesHaveLanded();
    // The process's CPU time so far, user and system.
    static double cpuSeconds();

private:
    std::unique_ptr<endtoend::LoopbackWorld> world_;
    std::string problem_;
};

} // namespace qvbench
