#include "App/Web/WebFrontEnd.h"

#include "App/Console/DeviceControls.h"
#include "App/Web/ScreenFeed.h"
#include "App/Web/WebDeviceInput.h"
#include "App/Web/WebInput.h"
#include "App/Web/WebPage.h"
#include "App/Web/WebServer.h"
#include "App/Web/WebServerLibrary.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Timer.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <stdexcept>

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// How long a page's wait for the next version of the screen lasts before it asks again.
constexpr double kLongPollSeconds = 20;
// How long an input waits for the main loop before the page is told the client is busy.
constexpr size_t kMaxBodyBytes = 64 * 1024;
constexpr size_t kMaxDragPoints = 2000;
constexpr size_t kMaxTextBytes = 1000;

using Input = std::function<std::string(WebInput&)>;

struct ScreenSize {
    double width;
    double height;
};

nlohmann::json stateJSON(const ScreenFeed::Snapshot& snapshot, ScreenSize size) {
    return {{"version", snapshot.version},
            {"dump", snapshot.dump},
            {"width", size.width},
            {"height", size.height}};
}

void answerJSON(WebResponse& response, const nlohmann::json& body, int status = 200) {
    response.status = status;
    response.headers.emplace_back("Cache-Control", "no-store");
    response.content = body.dump();
    response.contentType = "application/json";
}

void refuse(WebResponse& response, int status, const std::string& message) {
    answerJSON(response, {{"ok", false}, {"message", message}}, status);
}

std::optional<platform::Point> pointFrom(const nlohmann::json& value) {
    double x = 0;
    double y = 0;
    if (value.is_object() && value.contains("x") && value.contains("y") && value["x"].is_number() &&
        value["y"].is_number()) {
        x = value["x"].get<double>();
        y = value["y"].get<double>();
    } else if (value.is_array() && value.size() == 2 && value[0].is_number() &&
               value[1].is_number()) {
        x = value[0].get<double>();
        y = value[1].get<double>();
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return platform::Point{x, y};
}

// The input a request asks for, or a problem with the request in `problem`.
std::optional<Input> inputFor(const std::string& path, const nlohmann::json& body,
                              std::string& problem) {
    if (path == "/tap") {
        if (auto point = pointFrom(body)) return [p = *point](WebInput& in) { return in.tap(p); };
        problem = "a tap needs a point: {\"x\": …, \"y\": …}";
    } else if (path == "/drag") {
        std::vector<platform::Point> points;
        if (body.is_object() && body.contains("points") && body["points"].is_array() &&
            !body["points"].empty() && body["points"].size() <= kMaxDragPoints) {
            for (const auto& value : body["points"]) {
                auto point = pointFrom(value);
                if (!point) break;
                points.push_back(*point);
            }
        }
        if (!points.empty() && points.size() == body["points"].size())
            return [points](WebInput& in) { return in.drag(points); };
        problem = "a drag needs from 1 to 2000 points";
    } else if (path == "/type") {
        if (body.is_object() && body.contains("text") && body["text"].is_string() &&
            body["text"].get_ref<const std::string&>().size() <= kMaxTextBytes) {
            return [text = body["text"].get<std::string>()](WebInput& in) { return in.type(text); };
        }
        problem = "typing needs a text of at most 1000 bytes";
    } else if (path == "/key") {
        const std::string key =
            body.is_object() && body.contains("key") && body["key"].is_string() ? body["key"] : "";
        if (key == "return") return [](WebInput& in) { return in.pressReturn(); };
        if (key == "backspace") return [](WebInput& in) { return in.deleteBackward(); };
        problem = "the keys are return and backspace";
    } else if (path == "/back") {
        return [](WebInput& in) { return in.back(); };
    } else if (path == "/device") {
        if (auto run = deviceInputFor(body, problem))
            return [run = std::move(*run)](WebInput&) { return run(); };
    }
    return std::nullopt;
}

} // namespace

WebFrontEnd::WebFrontEnd(std::unique_ptr<WebServer> server)
    : server_(std::move(server)), feed_(std::make_shared<ScreenFeed>()),
      input_(std::make_shared<WebInput>()) {}

WebFrontEnd::~WebFrontEnd() {
    if (refreshTimer_) refreshTimer_->invalidate();
    feed_->close();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::optional<uint16_t> WebFrontEnd::parsePort(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

std::string WebFrontEnd::address() const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + "/";
}

std::unique_ptr<WebFrontEnd> WebFrontEnd::start(uint16_t port, std::string* error,
                                                double inputTimeout) {
    std::unique_ptr<WebServer> server;
    try {
        server = WebServerLibrary::shared().makeServer();
    } catch (const std::runtime_error& failure) {
        if (error) *error = failure.what();
        return nullptr;
    }
    std::unique_ptr<WebFrontEnd> web(new WebFrontEnd(std::move(server)));
    web->inputTimeout_ = std::chrono::duration<double>(inputTimeout);
    WebServer& served = *web->server_;
    web->port_ = served.bind(kLoopback, port);
    if (web->port_ == 0) {
        if (error) *error = "cannot listen on 127.0.0.1 port " + std::to_string(port);
        return nullptr;
    }
    web->route();
    web->feed_->refresh();
    web->thread_ = std::thread([&served] { served.listen(); });
    web->refreshTimer_ = platform::Timer::scheduledTimer(
        kRefreshInterval, true, [feed = web->feed_](platform::Timer&) { feed->refresh(); });
    return web;
}

void WebFrontEnd::route() {
    const auto screen = platform::Screen::mainScreen()->bounds();
    const ScreenSize size{screen.width(), screen.height()};
    const std::string hosts[] = {std::string(kLoopback) + ":" + std::to_string(port_),
                                 "localhost:" + std::to_string(port_)};
    // A page keeps its connections open; short keep-alives leave the server's threads free.
    server_->setLimits(kMaxBodyBytes, std::chrono::seconds(1));
    server_->setGuard([hosts](const WebRequest& request, WebResponse& response) {
        if (request.host != hosts[0] && request.host != hosts[1]) {
            refuse(response, 403, "only the loopback address is served");
            return true;
        }
        if (request.method == "POST" && !request.contentType.starts_with("application/json")) {
            refuse(response, 415, "inputs are sent as application/json");
            return true;
        }
        return false;
    });

    server_->get("/", [](const WebRequest&, WebResponse& response) {
        response.headers.emplace_back("Cache-Control", "no-store");
        response.content = WebPage::html();
        response.contentType = "text/html; charset=utf-8";
    });
    server_->get("/screen.png", [feed = feed_](const WebRequest&, WebResponse& response) {
        auto png = feed->png();
        if (!png) {
            refuse(response, 503, "the screen has not been drawn");
            return;
        }
        response.headers.emplace_back("Cache-Control", "no-store");
        response.content = std::move(*png);
        response.contentType = "image/png";
    });
    server_->get("/state", [feed = feed_, size](const WebRequest& request, WebResponse& response) {
        uint64_t after = 0;
        const auto parameter = request.parameters.find("after");
        const std::string text = parameter == request.parameters.end() ? "" : parameter->second;
        std::from_chars(text.data(), text.data() + text.size(), after);
        answerJSON(response, stateJSON(feed->waitForVersionAfter(after, kLongPollSeconds), size));
    });
    server_->post(R"(/(tap|drag|type|key|back|device))", [feed = feed_, input = input_, size,
                                                          timeout = inputTimeout_](
                                                             const WebRequest& request,
                                                             WebResponse& response) {
        const auto body =
            nlohmann::json::parse(request.body.empty() ? "{}" : request.body, nullptr, false);
        std::string problem;
        auto run = body.is_discarded() ? std::nullopt : inputFor(request.path, body, problem);
        if (!run) {
            refuse(response, 400, problem.empty() ? "the body is not JSON" : problem);
            return;
        }
        auto done = std::make_shared<std::promise<std::string>>();
        auto answer = done->get_future();
        auto device = std::make_shared<std::string>();
        platform::DispatchQueue::main()->async([done, feed, input, device, run = std::move(*run)] {
            std::string result = run(*input);
            // What the input set off lands on the next turns of the main loop.
            platform::RunLoop::main().runPending();
            feed->refresh();
            *device = DeviceControls::status();
            done->set_value(std::move(result));
        });
        if (answer.wait_for(timeout) != std::future_status::ready) {
            refuse(response, 503, "the client is busy");
            return;
        }
        const std::string result = answer.get();
        answerJSON(response, {{"ok", result.empty()},
                              {"message", result},
                              {"device", *device},
                              {"state", stateJSON(feed->latest(), size)}});
    });
}
