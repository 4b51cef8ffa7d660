/*
 * Runs a second client in a forked child and asks its screen questions over two pipes, one JSON
 * object to a line. fork() must come first, while the process has one thread; then launch() sends
 * the server's API as the first line, and only after that do the screen questions make sense to
 * the child. In the child, a thread reads the lines and the main queue answers them. Each question
 * carries an id that its answer repeats, which is how the parent matches the two.
 */
#include "tests/EndToEnd/ForkedClient.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/EndToEnd/LoopbackClient.h"
#include "tests/EndToEnd/ScreenTargets.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace endtoend {

namespace {

using Clock = std::chrono::steady_clock;

// The launch builds fonts and the first screens, seconds under the sanitizers on a loaded machine.
constexpr double kLaunchSeconds = 120;
// As long as this process's main queue may take to answer.
constexpr double kAnswerSeconds = 90;

// dump() escapes line breaks inside strings, so the one added here is the only one and marks the
// end of the message. A pipe may take just part of the line, hence the loop over what is left.
bool writeLine(int descriptor, const nlohmann::json& message) {
    const std::string line = message.dump() + "\n";
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t count = ::write(descriptor, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

// The next line from the descriptor, `pending` keeping what came after it; empty at the end of
// the input or when `seconds` (none: no bound) pass first.
std::optional<nlohmann::json> readLine(int descriptor, std::string& pending,
                                       std::optional<double> seconds) {
    // The bound counts from here, so interrupted polls and half-read lines do not extend it. A
    // whole line already in `pending` is returned even when no time is left.
    const auto start = Clock::now();
    for (;;) {
        if (const auto end = pending.find('\n'); end != std::string::npos) {
            auto message = nlohmann::json::parse(pending.substr(0, end), nullptr, false);
            pending.erase(0, end + 1);
            // A line that is not JSON has been taken out of `pending` by now and reads as empty,
            // just like the end of the input.
            if (message.is_discarded()) return std::nullopt;
            return message;
        }
        int timeout = -1;
        if (seconds) {
            const double left =
                *seconds - std::chrono::duration<double>(Clock::now() - start).count();
            if (left <= 0) return std::nullopt;
            // Rounded up to a whole millisecond: 0.0004 s left gives 1, not 0, so the last moments
            // do not spin through polls that return at once.
            timeout = static_cast<int>(left * 1000) + 1;
        }
        pollfd ready{descriptor, POLLIN, 0};
        const int polled = ::poll(&ready, 1, timeout);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        pending.append(buffer, static_cast<size_t>(count));
    }
}

// Linux lists one entry per thread in this folder. When it cannot be read the answer is no, and
// fork() refuses.
bool onlyThreadOfTheProcess() {
    std::error_code error;
    auto threads = std::filesystem::directory_iterator("/proc/self/task", error);
    return !error && std::distance(threads, std::filesystem::directory_iterator()) == 1;
}

nlohmann::json pointJSON(const std::optional<platform::Point>& point) {
    return point ? nlohmann::json{point->x, point->y} : nlohmann::json();
}

// A null answer, one of another shape and no answer at all come out alike, as empty.
std::optional<platform::Point> pointOf(const std::optional<nlohmann::json>& answer) {
    if (!answer || !answer->is_array() || answer->size() != 2) return std::nullopt;
    return platform::Point{(*answer)[0].get<double>(), (*answer)[1].get<double>()};
}

// The child's answer to one question, on its main thread.
nlohmann::json answerTo(const nlohmann::json& question) {
    const std::string asked = question.value("ask", "");
    if (asked == "text")
        return pointJSON(ScreenTargets::centreOfViewShowing(question.value("text", "")));
    if (asked == "field") return pointJSON(ScreenTargets::centreOfTextField());
    if (asked == "image") {
        const std::string name = question.value("name", "");
        const auto frame = question.value("covered", false)
                               ? ScreenTargets::frameOfViewShowingImageEvenIfCovered(name)
                               : ScreenTargets::frameOfViewShowingImage(name);
        if (!frame) return nullptr;
        // The order and the count of four are what ForkedClient::frameOfViewShowingImage reads
        // back.
        return {frame->minX(), frame->minY(), frame->width(), frame->height()};
    }
    return nullptr;
}

// The child: launches the client on the first line's API and answers each later line, until the
// parent closes its end. Its exit status is 0 when the client ran.
int serve(int questions, int answers, const std::filesystem::path& home) {
    // The kernel sends this signal when the thread that forked ends, not just the whole process,
    // so fork() belongs on a thread that outlives the child's use.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::filesystem::create_directories(home);
    setenv("QUOVANA_HOME", home.c_str(), 1);
    std::string pending;
    const auto launch = readLine(questions, pending, std::nullopt);
    if (!launch || !launch->contains("api")) return 1;
    std::string problem;
    auto client = LoopbackClient::launch(launch->value("api", ""), &problem);
    // Sent on failure too, so that the parent gets the reason instead of waiting out its time.
    writeLine(answers, {{"id", launch->value("id", 0)},
                        {"answer", client ? nlohmann::json{{"address", client->address()}}
                                          : nlohmann::json{{"problem", problem}}}});
    if (!client) return 1;
    // Reading blocks, so it has a thread of its own while the main thread runs the client.
    // `pending` is copied along because it may already hold questions that arrived behind the
    // launch line.
    std::thread([questions, answers, pending]() mutable {
        while (auto question = readLine(questions, pending, std::nullopt)) {
            platform::DispatchQueue::main()->async([answers, question = *question] {
                writeLine(answers,
                          {{"id", question.value("id", 0)}, {"answer", answerTo(question)}});
            });
        }
        platform::DispatchQueue::main()->async([] { platform::RunLoop::main().stop(); });
    }).detach();
    platform::RunLoop::main().run();
    return 0;
}

} // namespace

std::shared_ptr<ForkedClient> ForkedClient::fork(const std::filesystem::path& home,
                                                 std::string* problem) {
    // The child has only the forking thread: a lock another thread held stays held there.
    if (!onlyThreadOfTheProcess()) {
        *problem = "threads run already: fork the second client before anything starts";
        return nullptr;
    }
    int questions[2];
    int answers[2];
    if (pipe2(questions, O_CLOEXEC) != 0) {
        *problem = "no pipes";
        return nullptr;
    }
    if (pipe2(answers, O_CLOEXEC) != 0) {
        ::close(questions[0]);
        ::close(questions[1]);
        *problem = "no pipes";
        return nullptr;
    }
    const pid_t pid = ::fork();
    // Each side closes the ends it does not use: if the child kept the writing end of `questions`,
    // it would never see the parent close its own. _exit skips the exit handlers and static
    // destructors the child inherited from the test program.
    if (pid == 0) {
        ::close(questions[1]);
        ::close(answers[0]);
        ::_exit(serve(questions[0], answers[1], home));
    }
    ::close(questions[0]);
    ::close(answers[1]);
    // Made before the check for a failed fork so that its destructor closes both pipe ends on that
    // path; pid_ is still -1 then, and nothing is killed.
    std::shared_ptr<ForkedClient> client(new ForkedClient());
    client->toChild_ = questions[1];
    client->fromChild_ = answers[0];
    if (pid < 0) {
        *problem = "cannot fork";
        return nullptr;
    }
    client->pid_ = pid;
    return client;
}

ForkedClient::~ForkedClient() {
    if (toChild_ >= 0) ::close(toChild_);
    if (fromChild_ >= 0) ::close(fromChild_);
    // The guard matters: kill with -1 would signal every process it may reach. waitpid then reaps
    // the child so that no zombie stays behind.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string ForkedClient::launch(const std::string& apiBaseURL, std::string* problem) {
    // This must be the first question, once per child: serve() takes the first line as the launch
    // and exits with 1 when it has no "api".
    const auto answer = ask({{"api", apiBaseURL}}, kLaunchSeconds);
    if (!answer) {
        *problem = "the second client did not launch in time";
        return {};
    }
    if (answer->is_object() && answer->contains("address")) return answer->value("address", "");
    *problem = "the second client did not launch: " +
               (answer->is_object() ? answer->value("problem", "") : answer->dump());
    return {};
}

std::optional<platform::Point> ForkedClient::centreOfViewShowing(const std::string& text) {
    return pointOf(ask({{"ask", "text"}, {"text", text}}, kAnswerSeconds));
}

std::optional<platform::Point> ForkedClient::centreOfTextField() {
    return pointOf(ask({{"ask", "field"}}, kAnswerSeconds));
}

std::optional<platform::Rect> ForkedClient::frameOfViewShowingImage(const std::string& name,
                                                                    bool evenIfCovered) {
    const auto answer =
        ask({{"ask", "image"}, {"name", name}, {"covered", evenIfCovered}}, kAnswerSeconds);
    if (!answer || !answer->is_array() || answer->size() != 4) return std::nullopt;
    return platform::Rect{(*answer)[0].get<double>(), (*answer)[1].get<double>(),
                          (*answer)[2].get<double>(), (*answer)[3].get<double>()};
}

std::optional<nlohmann::json> ForkedClient::ask(nlohmann::json question, double seconds) {
    // The answer to a question given up on may still come: it is passed over.
    const int id = nextId_++;
    question["id"] = id;
    if (!writeLine(toChild_, question)) return std::nullopt;
    // If question 2 is given up on and its answer arrives during question 3, the id 2 does not
    // match and reading goes on within what is left of question 3's time. A child that has exited
    // ends the wait early, as its pipe closes.
    const auto start = Clock::now();
    for (;;) {
        const double left = seconds - std::chrono::duration<double>(Clock::now() - start).count();
        const auto message = readLine(fromChild_, pending_, std::max(left, 0.0));
        if (!message) return std::nullopt;
        if (message->is_object() && message->value("id", 0) == id)
            return message->contains("answer") ? (*message)["answer"] : nlohmann::json();
    }
}

} // namespace endtoend
