#include "App/Web/WebFrontEnd.h"

#include "App/Console/DeviceControls.h"
#include "App/Console/DevicePushes.h"
#include "App/Console/ExternalLinks.h"
#include "App/Web/FramePacer.h"
#include "App/Web/PageSessions.h"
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
#include "Platform/UI/TextInput.h"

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
// How often a frame stream with nothing new says it is alive, so a page that went is noticed.
constexpr double kKeepAliveSeconds = 5;
constexpr size_t kMaxBodyBytes = 64 * 1024;
constexpr size_t kMaxDragPoints = 2000;
constexpr size_t kMaxTextBytes = 1000;

using Input = std::function<std::string(WebInput&)>;
using ScreenSize = FrameMessage::Screen;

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

std::string parameter(const WebRequest& request, const std::string& name) {
    const auto found = request.parameters.find(name);
    return found == request.parameters.end() ? std::string() : found->second;
}

uint64_t versionParameter(const WebRequest& request) {
    uint64_t version = 0;
    const std::string text = parameter(request, "after");
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

void refuseForeignPage(WebResponse& response) {
    refuse(response, 403, "this is not the page of this front end: load it again");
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

// When the page saw a pointer step ("t", milliseconds on its clock), if it says.
std::optional<double> pageTimeFrom(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("t") || !body["t"].is_number()) return std::nullopt;
    const double at = body["t"].get<double>();
    return std::isfinite(at) && at >= 0 ? std::optional<double>(at) : std::nullopt;
}

// A move's steps: the one it names, or those it lists ("steps": [{"x", "y", "t"}, …], oldest
// first, as the pointer made them while the page's last input was on its way). Empty when a step
// has no point.
std::vector<WebInput::Step> stepsFrom(const nlohmann::json& body) {
    std::vector<WebInput::Step> steps;
    if (!body.is_object() || !body.contains("steps")) {
        if (auto point = pointFrom(body)) steps.push_back({*point, pageTimeFrom(body)});
        return steps;
    }
    const auto& listed = body["steps"];
    if (!listed.is_array() || listed.size() > kMaxDragPoints) return steps;
    for (const auto& step : listed) {
        auto point = pointFrom(step);
        if (!point) return {};
        steps.push_back({*point, pageTimeFrom(step)});
    }
    return steps;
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
        if (key == "left" || key == "right") {
            const auto direction = key == "left" ? platform::TextInput::Direction::Left
                                                 : platform::TextInput::Direction::Right;
            return [direction](WebInput& in) { return in.moveCaret(direction); };
        }
        problem = "the keys are return, backspace, left and right";
    } else if (path == "/back") {
        return [](WebInput& in) { return in.back(); };
    } else if (path == "/device") {
        if (auto run = deviceInputFor(body, problem))
            return [run = std::move(*run)](WebInput&) { return run(); };
    } else if (path == "/touch") {
        const std::string phase =
            body.is_object() && body.contains("phase") && body["phase"].is_string() ? body["phase"]
                                                                                    : "";
        const auto point = pointFrom(body);
        const auto at = pageTimeFrom(body);
        if (point && phase == "down")
            return [p = *point, at](WebInput& in) { return in.touchDown(p, at); };
        if (phase == "move") {
            if (auto steps = stepsFrom(body); !steps.empty())
                return [steps = std::move(steps)](WebInput& in) { return in.touchMove(steps); };
        }
        const bool still = body.is_object() && body.contains("still") &&
                           body["still"].is_boolean() && body["still"].get<bool>();
        if (point && phase == "up")
            return [p = *point, still, at](WebInput& in) { return in.touchUp(p, still, at); };
        if (phase == "cancel") return [](WebInput& in) { return in.touchCancel(); };
        problem = "a touch needs a phase (down, move, up, cancel) and a point, or a move from 1 "
                  "to 2000 steps";
    } else if (path == "/wheel") {
        const auto point = pointFrom(body);
        const auto delta =
            body.is_object() && body.contains("delta") ? pointFrom(body["delta"]) : std::nullopt;
        if (point && delta)
            return [p = *point, d = *delta](WebInput& in) { return in.wheel(p, d); };
        problem = "a wheel turn needs a point and a delta: {\"x\", \"y\", \"delta\": [dx, dy]}";
    }
    return std::nullopt;
}

} // namespace

WebFrontEnd::WebFrontEnd(std::unique_ptr<WebServer> server)
    : server_(std::move(server)), input_(std::make_shared<WebInput>()) {
    const auto screen = platform::Screen::mainScreen()->bounds();
    feed_ = std::make_shared<ScreenFeed>(ScreenSize{screen.width(), screen.height()});
    pages_ = std::make_shared<PageSessions>([feed = feed_] { feed->wake(); });
    pacer_ = std::make_shared<FramePacer>([feed = feed_, input = input_] {
        const bool more = input->takeNextStep();
        return FramePacer::Drawn{feed->refresh(), more};
    });
}

WebFrontEnd::~WebFrontEnd() {
    pacer_.reset();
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

    server_->get("/", [pages = pages_](const WebRequest&, WebResponse& response) {
        response.headers.emplace_back("Cache-Control", "no-store");
        // Framed in another site's page, the page would read the screen as an open page of its
        // own and push the member's out.
        response.headers.emplace_back("Content-Security-Policy", "frame-ancestors 'none'");
        response.headers.emplace_back("X-Frame-Options", "DENY");
        response.content = WebPage::html(pages->newPage());
        response.contentType = "text/html; charset=utf-8";
    });
    server_->get("/screen.png",
                 [feed = feed_, pages = pages_](const WebRequest& request, WebResponse& response) {
                     if (!pages->knows(parameter(request, "token")))
                         return refuseForeignPage(response);
                     auto png = feed->png();
                     if (!png) {
                         refuse(response, 503, "the screen has not been drawn");
                         return;
                     }
                     response.headers.emplace_back("Cache-Control", "no-store");
                     response.content = std::move(*png);
                     response.contentType = "image/png";
                 });
    server_->get("/state", [feed = feed_, pages = pages_, size](const WebRequest& request,
                                                                WebResponse& response) {
        const auto hold = pages->hold(parameter(request, "token"));
        if (!hold) return refuseForeignPage(response);
        answerJSON(response,
                   stateJSON(feed->waitForVersionAfter(versionParameter(request), kLongPollSeconds,
                                                       [hold] { return hold->ended(); }),
                             size));
    });
    // What the phone's notification centre would list: the pushes sent to this device. Read on
    // the server's thread, so the main loop runs on meanwhile.
    server_->get("/pushes", [pages = pages_](const WebRequest& request, WebResponse& response) {
        if (!pages->knows(parameter(request, "token"))) return refuseForeignPage(response);
        std::string problem;
        const auto pushes = DevicePushes::fetch(problem);
        response.headers.emplace_back("Cache-Control", "no-store");
        answerJSON(response, {{"ok", problem.empty()}, {"message", problem}, {"pushes", pushes}});
    });
    // The page's one long-lived stream of frames, each what changed since the one before.
    server_->get("/frames", [feed = feed_, pages = pages_](const WebRequest& request,
                                                           WebResponse& response) {
        const auto hold = pages->hold(parameter(request, "token"));
        if (!hold) return refuseForeignPage(response);
        response.headers.emplace_back("Cache-Control", "no-store");
        response.contentType = "application/octet-stream";
        // The stream keeps the frame it sent last, so a page that fell behind gets
        // what changed since, never the whole picture again.
        response.stream =
            [feed, hold, version = versionParameter(request),
             shown = std::optional<ScreenFeed::Frame>()](const WebResponse::Write& write) mutable {
                const auto ended = [hold] { return hold->ended(); };
                auto frame =
                    feed->frameAfter(version, shown ? &*shown : nullptr, kKeepAliveSeconds, ended);
                if (ended() || feed->isClosed()) return false;
                if (!frame) return write(FrameMessage::keepAlive());
                version = frame->version;
                const bool written = write(frame->message);
                frame->message.clear();
                shown = std::move(frame);
                return written;
            };
    });
    server_->post(
        R"(/(tap|drag|type|key|back|touch|wheel|device))",
        [feed = feed_, input = input_, pages = pages_, pacer = std::weak_ptr<FramePacer>(pacer_),
         size, timeout = inputTimeout_](const WebRequest& request, WebResponse& response) {
            if (!pages->knows(parameter(request, "token"))) return refuseForeignPage(response);
            const auto body =
                nlohmann::json::parse(request.body.empty() ? "{}" : request.body, nullptr, false);
            std::string problem;
            auto run = body.is_discarded() ? std::nullopt : inputFor(request.path, body, problem);
            if (!run) {
                refuse(response, 400, problem.empty() ? "the body is not JSON" : problem);
                return;
            }
            // The pointer's presses, moves and releases and the wheel come as they happen, many
            // a second: they are answered once done and their pictures follow on the frame
            // stream, so a release is not held up by the picture of its press. Other inputs
            // answer once the screen they led to is drawn.
            const bool streamed = request.path == "/wheel" || request.path == "/touch";
            // Moves and the wheel are drawn at the display's pace; a press or a release, like a
            // tap, is drawn at once, after its answer.
            const bool move =
                request.path == "/touch" && body.value("phase", "") == std::string("move");
            const bool paced = move || request.path == "/wheel";
            auto done = std::make_shared<std::promise<std::string>>();
            auto answer = done->get_future();
            auto device = std::make_shared<std::string>();
            auto opened = std::make_shared<std::vector<std::string>>();
            platform::DispatchQueue::main()->async(
                [done, pacer, input, streamed, paced, device, opened, run = std::move(*run)] {
                    const size_t links = ExternalLinks::mark();
                    std::string result = run(*input);
                    // What the input set off lands on the next turns of the main loop.
                    const auto draw = [&pacer] {
                        platform::RunLoop::main().runPending();
                        if (auto drawing = pacer.lock()) drawing->drawNow();
                    };
                    if (!streamed) draw();
                    *device = DeviceControls::status();
                    *opened = ExternalLinks::since(links);
                    done->set_value(std::move(result));
                    if (!streamed) return;
                    if (!paced) {
                        draw();
                    } else if (auto drawing = pacer.lock()) {
                        drawing->drawInput();
                    }
                });
            // A move has nothing to say back: answered once queued, it lets the page send the
            // next while the main thread draws, and the main queue keeps them in order.
            if (move) {
                answerJSON(response, {{"ok", true}, {"message", ""}});
                return;
            }
            if (answer.wait_for(timeout) != std::future_status::ready) {
                refuse(response, 503, "the client is busy");
                return;
            }
            const std::string result = answer.get();
            nlohmann::json reply{{"ok", result.empty()}, {"message", result}, {"device", *device}};
            // The page opens them in tabs of their own, as a phone would leave for its browser.
            if (!opened->empty()) reply["open"] = *opened;
            if (request.path == "/touch" || request.path == "/wheel")
                reply["version"] = feed->latest().version;
            else
                reply["state"] = stateJSON(feed->latest(), size);
            answerJSON(response, reply);
        });
}
