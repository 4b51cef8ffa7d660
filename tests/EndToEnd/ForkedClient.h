#pragma once

#include "Platform/Foundation/JSON.h"
#include "tests/EndToEnd/ClientScreen.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace endtoend {

// A second member's phone: this test program, forked while it runs no other thread, launches the
// client in the child with a data folder and a browser front end of its own, against the sample
// server of this process. The child's screen answers over pipes, one question at a time, as the
// screen of this process's client answers through its main queue. The child dies with its
// parent, or with this object.
class ForkedClient final : public ClientScreen {
public:
    // Empty, with the reason in `problem`, when the fork fails or a thread is already running.
    static std::shared_ptr<ForkedClient> fork(const std::filesystem::path& home,
                                              std::string* problem);
    ~ForkedClient() override;
    ForkedClient(const ForkedClient&) = delete;
    ForkedClient& operator=(const ForkedClient&) = delete;

    // Launches the client against the server's API: the address of its browser front end, or
    // empty with the reason in `problem`.
    std::string launch(const std::string& apiBaseURL, std::string* problem);

    std::optional<platform::Point> centreOfViewShowing(const std::string& text) override;
    std::optional<platform::Point> centreOfTextField() override;
    std::optional<platform::Rect> frameOfViewShowingImage(const std::string& name,
                                                          bool evenIfCovered) override;

private:
    ForkedClient() = default;
    // The child's answer to a question; empty when it did not answer within `seconds`.
    std::optional<nlohmann::json> ask(nlohmann::json question, double seconds);

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;
    int nextId_ = 1;
};

} // namespace endtoend
