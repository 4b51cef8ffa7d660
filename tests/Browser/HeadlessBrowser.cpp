/*
 * Starts a headless Chromium as a child process and drives one page of it over the DevTools
 * protocol. launch makes the profile folder and two pipes, forks, and attaches to the page; the
 * session it stores must exist before a page command is sent. Page actions go through call, which
 * numbers a command, writes it with send and reads with receive until the answer of that number
 * arrives. Messages both ways are JSON ended by a zero byte, and pending_ keeps bytes read beyond
 * the message in hand. Nothing is locked, so one thread at a time may use a browser.
 */
#include "tests/Browser/HeadlessBrowser.h"

#include "Platform/Foundation/Base64.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace browsertest {

namespace {

using Clock = std::chrono::steady_clock;
// The bound on one protocol answer (a wait in the page included).
constexpr double kAnswerSeconds = 60;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

std::optional<std::filesystem::path> HeadlessBrowser::find() {
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
        if (access(path, X_OK) == 0) return std::filesystem::path(path);
    }
    return std::nullopt;
}

// The object exists from the start, so every early return leaves its half-built state to the
// destructor, which acts only on the descriptors, process and folder already recorded in it.
std::unique_ptr<HeadlessBrowser> HeadlessBrowser::launch(const std::filesystem::path& executable,
                                                         std::string* problem) {
    std::unique_ptr<HeadlessBrowser> browser(new HeadlessBrowser());
    // mkdtemp replaces the six X in place, so the path must be a writable string. It becomes
    // profile_ only once the folder exists.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quovana-chromium-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        *problem = "no temporary profile folder";
        return nullptr;
    }
    browser->profile_ = pattern;
    int commands[2];
    int answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
        *problem = "no pipes";
        return nullptr;
    }
    const std::string profileFlag = "--user-data-dir=" + browser->profile_.string();
    // Tall enough that the page's viewport, and so its screenshot, holds the whole phone.
    std::vector<std::string> arguments = {executable.string(),
                                          "--headless",
                                          "--no-sandbox",
                                          "--disable-gpu",
                                          "--disable-quic",
                                          "--no-first-run",
                                          "--disable-background-networking",
                                          "--disable-component-update",
                                          "--disable-sync",
                                          profileFlag,
                                          "--remote-debugging-pipe",
                                          "--window-size=1024,900",
                                          "about:blank"};
    // The browser keeps its singleton socket under TMPDIR; inside the profile it goes with it.
    std::vector<std::string> environment = {"TMPDIR=" + browser->profile_.string()};
    for (char** variable = environ; *variable; ++variable) {
        // Seven characters include the equals sign, so an inherited TMPDIR gives way to the entry
        // above while a variable such as TMPDIRX stays.
        if (std::string_view(*variable).substr(0, 7) != "TMPDIR=")
            environment.emplace_back(*variable);
    }
    // The pointer arrays borrow from the two string vectors, which must not change before execve.
    // They are built ahead of fork because the child of a process with other threads must not
    // allocate memory.
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The protocol pipes are descriptors 3 (commands in) and 4 (answers out).
        setpgid(0, 0);
        dup2(commands[0], 3);
        dup2(answers[1], 4);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and buffered output copied
        // from the parent, which learns of the failure when the answer pipe ends.
        _exit(127);
    }
    // The parent must drop the child's ends: while it held answers[1], a read after the browser's
    // death would never report the end of the pipe.
    close(commands[0]);
    close(answers[1]);
    browser->toBrowser_ = commands[1];
    browser->fromBrowser_ = answers[0];
    if (pid < 0) {
        *problem = "cannot start a process";
        return nullptr;
    }
    browser->pid_ = pid;

    // Sent to the browser itself, as there is no session yet. The command waits in the pipe until
    // Chromium reads it, so startup needs no wait of its own.
    const auto targets = browser->call("Target.getTargets", nlohmann::json::object(), false);
    std::string target;
    if (targets) {
        for (const auto& info : (*targets)["targetInfos"]) {
            if (info["type"] == "page") target = info["targetId"];
        }
    }
    if (target.empty()) {
        *problem = "the browser did not start or shows no page";
        return nullptr;
    }
    const auto attached =
        browser->call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}}, false);
    if (!attached || !attached->contains("sessionId")) {
        *problem = "cannot attach to the page";
        return nullptr;
    }
    browser->session_ = (*attached)["sessionId"];
    return browser;
}

// Kills the whole group, reaps the child so that no zombie stays, and only then deletes the
// profile, which a running browser would still write to. The error code overload keeps a failed
// removal from throwing out of the destructor.
HeadlessBrowser::~HeadlessBrowser() {
    if (toBrowser_ >= 0) close(toBrowser_);
    if (fromBrowser_ >= 0) close(fromBrowser_);
    if (pid_ > 0) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (!profile_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
    }
}

// A pipe may take only part of a message, so the loop goes on after the bytes already sent. The
// closing zero byte cannot be mistaken, because JSON text writes a zero character as an escape.
bool HeadlessBrowser::send(const nlohmann::json& message) {
    std::string bytes = message.dump();
    bytes.push_back('\0');
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = write(toBrowser_, bytes.data() + sent, bytes.size() - sent);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        sent += static_cast<size_t>(written);
    }
    return true;
}

std::optional<nlohmann::json> HeadlessBrowser::receive(double seconds) {
    const auto start = Clock::now();
    for (;;) {
        // Buffered messages come first: one read can bring several, or one and a half, and polling
        // while a whole message lies in pending_ could wait for nothing. Text that is not JSON is
        // dropped and the search goes on.
        if (const size_t end = pending_.find('\0'); end != std::string::npos) {
            auto message = nlohmann::json::parse(pending_.substr(0, end), nullptr, false);
            pending_.erase(0, end + 1);
            if (!message.is_discarded()) return message;
            continue;
        }
        const double left = seconds - secondsSince(start);
        if (left <= 0) return std::nullopt;
        pollfd ready{fromBrowser_, POLLIN, 0};
        // The cast rounds down, so 0.4 ms left would become a zero timeout and the loop would
        // spin; adding 1 makes it wait 1 ms.
        const int polled = poll(&ready, 1, static_cast<int>(left * 1000) + 1);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char buffer[65536];
        const ssize_t count = read(fromBrowser_, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<size_t>(count));
    }
}

std::optional<nlohmann::json> HeadlessBrowser::call(const std::string& method,
                                                    const nlohmann::json& params, bool toPage) {
    const int id = nextId_++;
    nlohmann::json message{{"id", id}, {"method", method}, {"params", params}};
    if (toPage) message["sessionId"] = session_;
    if (!send(message)) return std::nullopt;
    const auto start = Clock::now();
    while (secondsSince(start) < kAnswerSeconds) {
        auto answer = receive(kAnswerSeconds - secondsSince(start));
        if (!answer) return std::nullopt;
        // Events carry no id, and a late answer to a call that gave up carries an older one; both
        // are skipped.
        if (!answer->contains("id") || (*answer)["id"] != id) continue;
        if (answer->contains("error")) return std::nullopt;
        return (*answer)["result"];
    }
    return std::nullopt;
}

// True means that Chromium answered the command, not that the page has loaded, so callers follow
// it with waitFor.
bool HeadlessBrowser::navigate(const std::string& url) {
    return call("Page.navigate", {{"url", url}}).has_value();
}

std::optional<nlohmann::json> HeadlessBrowser::evaluate(const std::string& expression) {
    auto result =
        call("Runtime.evaluate",
             {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    if (!result || result->contains("exceptionDetails")) return std::nullopt;
    const auto& value = (*result)["result"];
    // An expression that gives undefined has no value field and becomes JSON null, which keeps it
    // apart from the empty result of an error.
    return value.contains("value") ? value["value"] : nlohmann::json();
}

// `seconds` has to stay below kAnswerSeconds, or call gives up before the page answers. The
// condition is pasted inside parentheses, so it must be a single expression; one that throws
// counts as not yet true.
bool HeadlessBrowser::waitFor(const std::string& expression, double seconds) {
    // The page checks the condition on its own timer and answers once, when it holds or the
    // bound passes.
    const std::string waiting = "new Promise(resolve => { const end = Date.now() + " +
                                std::to_string(static_cast<int>(seconds * 1000)) +
                                "; (function check() { let held = false; try { held = !!(" +
                                expression +
                                "); } catch (e) {} if (held || Date.now() > end) resolve(held); "
                                "else setTimeout(check, 20); })(); })";
    const auto value = evaluate(waiting);
    return value && *value == true;
}

bool HeadlessBrowser::click(double x, double y) {
    for (const char* type : {"mousePressed", "mouseReleased"}) {
        if (!call("Input.dispatchMouseEvent",
                  {{"type", type}, {"x", x}, {"y", y}, {"button", "left"}, {"clickCount", 1}}))
            return false;
    }
    return true;
}

bool HeadlessBrowser::wheel(double x, double y, double deltaY) {
    return call("Input.dispatchMouseEvent",
                {{"type", "mouseWheel"}, {"x", x}, {"y", y}, {"deltaX", 0}, {"deltaY", deltaY}})
        .has_value();
}

bool HeadlessBrowser::mouse(const std::string& type, double x, double y) {
    return call("Input.dispatchMouseEvent", {{"type", type},
                                             {"x", x},
                                             {"y", y},
                                             {"button", "left"},
                                             {"buttons", type == "mouseReleased" ? 0 : 1},
                                             {"clickCount", type == "mouseMoved" ? 0 : 1}})
        .has_value();
}

// Sends one key per byte, so the text must be ASCII; a character of several UTF-8 bytes goes
// through typeKey or insertText.
bool HeadlessBrowser::type(const std::string& text) {
    for (char character : text) {
        const std::string key(1, character);
        if (!call("Input.dispatchKeyEvent", {{"type", "keyDown"}, {"key", key}, {"text", key}}) ||
            !call("Input.dispatchKeyEvent", {{"type", "keyUp"}, {"key", key}}))
            return false;
    }
    return true;
}

bool HeadlessBrowser::press(const std::string& key) {
    return call("Input.dispatchKeyEvent", {{"type", "rawKeyDown"}, {"key", key}}) &&
           call("Input.dispatchKeyEvent", {{"type", "keyUp"}, {"key", key}});
}

bool HeadlessBrowser::typeKey(const std::string& text) {
    return call("Input.dispatchKeyEvent", {{"type", "keyDown"}, {"key", text}, {"text", text}}) &&
           call("Input.dispatchKeyEvent", {{"type", "keyUp"}, {"key", text}});
}

bool HeadlessBrowser::insertText(const std::string& text) {
    return call("Input.insertText", {{"text", text}}).has_value();
}

// Each call replaces the text composed before it, and insertText then commits the final text.
bool HeadlessBrowser::compose(const std::string& text) {
    return call("Input.imeSetComposition",
                {{"text", text}, {"selectionStart", 0}, {"selectionEnd", 0}})
        .has_value();
}

std::optional<std::string> HeadlessBrowser::screenshot() {
    const auto shot = call("Page.captureScreenshot", {{"format", "png"}});
    if (!shot || !shot->contains("data") || !(*shot)["data"].is_string()) return std::nullopt;
    const auto bytes = platform::Base64::decode((*shot)["data"].get<std::string>());
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace browsertest
