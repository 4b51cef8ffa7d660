#include "App/WebServer/HTTPLibWebServer.h"

#include <sys/socket.h>

#include <memory>
#include <string>

namespace {

constexpr size_t kRequestsPerConnection = 10000;

WebRequest webRequest(const httplib::Request& request) {
    WebRequest web{request.method,
                   request.path,
                   request.body,
                   request.get_header_value("Host"),
                   request.get_header_value("Content-Type"),
                   {}};
    // Equal keys keep the order they came in, so the first value is the one kept.
    for (const auto& [name, value] : request.params)
        web.parameters.emplace(name, value);
    return web;
}

void answer(const WebResponse& web, httplib::Response& response) {
    response.status = web.status;
    for (const auto& [name, value] : web.headers)
        response.set_header(name, value);
    if (!web.stream) {
        // Sent as they are: the library compresses a plain answer of a textual type itself, with
        // brotli at its slowest setting, tens of milliseconds an answer to save bytes that cost
        // nothing on loopback; answers it gets from a provider it leaves alone.
        if (web.content.empty()) {
            response.set_content(web.content, web.contentType);
            return;
        }
        auto content = std::make_shared<const std::string>(web.content);
        response.set_content_provider(
            content->size(), web.contentType,
            [content](size_t offset, size_t length, httplib::DataSink& sink) {
                return sink.write(content->data() + offset, length);
            });
        return;
    }
    response.set_chunked_content_provider(
        web.contentType, [stream = web.stream](size_t, httplib::DataSink& sink) {
            const WebResponse::Write write = [&sink](std::string_view bytes) {
                return sink.is_writable() && sink.write(bytes.data(), bytes.size());
            };
            if (!stream(write)) sink.done();
            return true;
        });
}

httplib::Server::Handler routed(WebServer::Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request,
                                          httplib::Response& response) {
        WebResponse web;
        handler(webRequest(request), web);
        answer(web, response);
    };
}

} // namespace

// The library's default lets a second server bind a port already served, each then taking a share
// of the connections; a taken port must fail to bind instead. An answer's headers and body, and
// a frame's chunk, go out as separate writes: held back until the page acknowledged the one
// before, each waited for the browser's delayed acknowledgement, some 40 ms.
HTTPLibWebServer::HTTPLibWebServer() {
    server_.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    server_.set_tcp_nodelay(true);
    // A dragging pointer sends sixty moves a second; the library's five requests a connection
    // would make the page open a new one every few frames.
    server_.set_keep_alive_max_count(kRequestsPerConnection);
}

uint16_t HTTPLibWebServer::bind(const std::string& host, uint16_t port) {
    if (port != 0) return server_.bind_to_port(host, port) ? port : 0;
    const int bound = server_.bind_to_any_port(host);
    return bound > 0 && bound <= 65535 ? static_cast<uint16_t>(bound) : 0;
}

void HTTPLibWebServer::setLimits(size_t maxBodyBytes, std::chrono::seconds keepAlive) {
    server_.set_payload_max_length(maxBodyBytes);
    server_.set_keep_alive_timeout(keepAlive.count());
}

void HTTPLibWebServer::setGuard(Guard guard) {
    server_.set_pre_routing_handler(
        [guard = std::move(guard)](const httplib::Request& request, httplib::Response& response) {
            WebResponse web;
            if (!guard(webRequest(request), web))
                return httplib::Server::HandlerResponse::Unhandled;
            answer(web, response);
            return httplib::Server::HandlerResponse::Handled;
        });
}

void HTTPLibWebServer::get(const std::string& pattern, Handler handler) {
    server_.Get(pattern, routed(std::move(handler)));
}

void HTTPLibWebServer::post(const std::string& pattern, Handler handler) {
    server_.Post(pattern, routed(std::move(handler)));
}

void HTTPLibWebServer::listen() {
    server_.listen_after_bind();
}

void HTTPLibWebServer::stop() {
    server_.stop();
}

WebServer* quovanaMakeWebServer() {
    return new HTTPLibWebServer();
}
