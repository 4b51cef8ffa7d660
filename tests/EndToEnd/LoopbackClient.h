#pragma once

#include <memory>
#include <string>

class QVAppDelegate;
class WebFrontEnd;

namespace endtoend {

// The client as `quovana --web` launches it, pointed at a server's API and serving its browser
// front end on a free port of 127.0.0.1. One to a process. Main thread only.
class LoopbackClient {
public:
    // Empty, with the reason in `problem`, when the front end or the launch fails.
    static std::unique_ptr<LoopbackClient> launch(const std::string& apiBaseURL,
                                                  std::string* problem);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    // The browser front end's page.
    std::string address() const;

private:
    LoopbackClient() = default;

    std::unique_ptr<WebFrontEnd> web_;
    // The application holds its delegate weakly; the delegate holds the window.
    std::shared_ptr<QVAppDelegate> delegate_;
};

} // namespace endtoend
