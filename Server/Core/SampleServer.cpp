#include "Server/Core/SampleServer.h"

#include "Server/Content/SampleContent.h"
#include "Server/Content/SampleSeeder.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/GatedHTTPServer.h"
#include "Server/Core/RequestBody.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/AuthEndpoints.h"
#include "Server/Endpoints/BookmarkEndpoints.h"
#include "Server/Endpoints/CatalogueEndpoints.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Endpoints/ContactsEndpoints.h"
#include "Server/Endpoints/ContentEndpoints.h"
#include "Server/Endpoints/FeedEndpoints.h"
#include "Server/Endpoints/MessengerEndpoints.h"
#include "Server/Endpoints/NotificationEndpoints.h"
#include "Server/Endpoints/ProfileEndpoints.h"
#include "Server/Endpoints/QuestionnairePages.h"
#include "Server/Endpoints/SearchEndpoints.h"
#include "Server/Endpoints/SettingsEndpoints.h"
#include "Server/Endpoints/SitePageLayout.h"
#include "Server/Endpoints/SitePages.h"
#include "Server/Endpoints/WizardEndpoints.h"
#include "Server/Media/MediaEndpoints.h"
#include "Server/Messaging/LivePartner.h"
#include "Server/Messaging/PubSubMessagePublisher.h"
#include "Server/Messaging/PushInbox.h"
#include "Server/PubSub/PubSubServer.h"
#include "Server/Security/SecureRandom.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

// Why the address could not be bound, found by binding it once more: the library keeps no
// reason.
std::string bindFailure(const std::string& host, int port) {
    std::string address = host + ":" + std::to_string(port);
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, host.c_str(), &socketAddress.sin_addr) != 1)
        return "The server could not bind " + address + ": not an IPv4 address.";
    int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    bool bound = ::bind(probe, reinterpret_cast<const sockaddr*>(&socketAddress),
                        sizeof(socketAddress)) == 0;
    int error = errno;
    ::close(probe);
    if (!bound && error == EADDRINUSE)
        return "Port " + std::to_string(port) + " on " + host +
               " is already in use (is another server running there?).";
    return "The server could not bind " + address +
           (bound ? "." : ": " + std::string(std::strerror(error)) + ".");
}

// The path the routes will see, decoded as the library decodes it before matching, so no
// spelling of a path escapes what the gate decides by it; empty for a line without one.
std::string routedPath(std::string_view requestLine) {
    const size_t start = requestLine.find(' ');
    if (start == std::string_view::npos) return {};
    const size_t end = requestLine.find(' ', start + 1);
    std::string_view target =
        requestLine.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
    target = target.substr(0, target.find('?'));
    return httplib::detail::decode_url(std::string(target), false);
}

// Whatever the method, so no held request lands on the ordinary workers.
bool asksForLongPoll(std::string_view requestLine) {
    return routedPath(requestLine).starts_with("/v2/subscribe/");
}

} // namespace

// The endpoint groups live as long as the server: their routes call back into them.
struct SampleServer::Endpoints {
    explicit Endpoints(ServerContext& context)
        : auth(context), wizard(context), settings(context), profile(context), contacts(context),
          feed(context), search(context), bookmarks(context), content(context),
          notifications(context), messenger(context), media(context), questionnaire(context),
          site(context) {}

    AuthEndpoints auth;
    WizardEndpoints wizard;
    SettingsEndpoints settings;
    ProfileEndpoints profile;
    CatalogueEndpoints catalogue;
    ContactsEndpoints contacts;
    FeedEndpoints feed;
    SearchEndpoints search;
    BookmarkEndpoints bookmarks;
    ContentEndpoints content;
    NotificationEndpoints notifications;
    MessengerEndpoints messenger;
    MediaEndpoints media;
    QuestionnairePages questionnaire;
    SitePages site;
};

bool SampleServer::readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                            size_t limit, RequestBody& body, bool& tooLarge) {
    // Counted as the bytes arrive, after any inflating and however the body is framed, so no
    // more than the limit is ever kept.
    size_t kept = 0;
    auto fits = [&](size_t length) {
        kept += length;
        tooLarge = kept > limit;
        return !tooLarge;
    };
    if (request.is_multipart_form_data()) {
        RequestBody::Part* current = nullptr;
        return reader(
            [&](const httplib::MultipartFormData& header) {
                current = &body.parts
                               .emplace(header.name,
                                        RequestBody::Part{header.filename, header.content_type, ""})
                               ->second;
                return fits(header.name.size() + header.filename.size());
            },
            [&](const char* data, size_t length) {
                if (!fits(length)) return false;
                current->content.append(data, length);
                return true;
            });
    }
    std::string text;
    bool read = reader([&](const char* data, size_t length) {
        if (!fits(length)) return false;
        text.append(data, length);
        return true;
    });
    if (read &&
        request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::detail::parse_query_text(text, body.form);
    }
    return read;
}

SampleServer::SampleServer(SampleServerOptions options) : options_(std::move(options)) {}

SampleServer::~SampleServer() {
    stop();
}

std::string SampleServer::origin() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

std::string SampleServer::apiBaseURL() const {
    return origin() + std::string(ApiRouter::kBasePath);
}

void SampleServer::start() {
    ConnectionLimits limits;
    limits.workerThreads = options_.workerThreads;
    limits.longPollThreads = options_.longPollThreads;
    limits.requestsPerConnection = options_.requestsPerConnection;
    limits.idleDeadline = std::chrono::seconds(options_.keepAliveSeconds);
    limits.headDeadline = options_.readDeadline;
    limits.bodyDeadline = options_.readDeadline;
    limits.maximumWireBodyBytes = 2 * ApiRouter::kMaximumUploadBytes;
    limits.bodyThreads = std::max<size_t>(1, options_.workerThreads / 4);
    limits.isLongPoll = asksForLongPoll;
    // A declared length past what the endpoint takes is refused before a byte of it is awaited,
    // so a sign-in cannot be made to hold a thread while megabytes trickle in.
    limits.maximumBodyBytes = [this](std::string_view requestLine) {
        const std::string path = routedPath(requestLine);
        if (!path.starts_with(ApiRouter::kBasePath) || !router_)
            return ApiRouter::kMaximumFormBytes;
        return router_->maximumBodyBytes(
            std::string(requestLine.substr(0, requestLine.find(' '))),
            std::string_view(path).substr(ApiRouter::kBasePath.size()));
    };
    limits.bodyTooLargeAnswer = [](std::string_view) {
        return ApiRouter::unreadableAnswer(413, "Payload Too Large");
    };
    // A poll that finds every long-poll thread holding ends the oldest hold of whoever holds the
    // most, so members who hold none are never left waiting for others' holds to time out. A
    // thread that is only finishing an answer is not holding: it serves the poll in a moment.
    limits.longPollWaiting = [this] {
        if (pubSub_) pubSub_->shedHeldRequestWhenHolding(options_.longPollThreads);
    };
    http_ = std::make_unique<GatedHTTPServer>(std::move(limits));
    listening_ = true;
    http_->set_payload_max_length(ApiRouter::kMaximumUploadBytes);
    // An answer goes out in several writes; without this each waits for the peer's delayed ACK.
    http_->set_tcp_nodelay(true);
    // Without SO_REUSEPORT, the library's default: two servers on one port would split its
    // traffic between them.
    http_->set_socket_options([](int socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    port_ = options_.port == 0
                ? http_->bind_to_any_port(options_.host)
                : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port_ <= 0) throw std::runtime_error(bindFailure(options_.host, options_.port));
    http_->widenBacklog();

    context_ = std::make_unique<ServerContext>(options_, origin());
    startPubSub();
    if (context_->database.openedVersion() == 0) SampleSeeder::seed(*context_);
    registerRoutes();

    thread_ = std::thread([this] {
        http_->listen_after_bind();
        listening_ = false;
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!http_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    if (!http_->is_running()) {
        stop();
        throw std::runtime_error("The server did not start.");
    }
}

void SampleServer::startPubSub() {
    qvserver::PubSubServerOptions pubSubOptions;
    pubSubOptions.subscribeKey = context_->pubSubKeys.subscribeKey;
    pubSubOptions.publishKey = context_->pubSubKeys.publishKey;
    pubSubOptions.holdSeconds = options_.pubSubHoldSeconds;
    pubSubOptions.clientHasGone = &GatedHTTPServer::clientHasGone;
    pubSubOptions.requestsWaitForThread = [this](size_t held) {
        return held >= options_.longPollThreads && http_->longPollsWait();
    };
    pubSub_ = std::make_unique<qvserver::PubSubServer>(pubSubOptions);
    // Full access goes to a key nobody holds, so the check is on before the first grant.
    pubSub_->setAuthKeys({SecureRandom::hex(32)});
    pubSub_->attach(*http_);
    if (!context_->publisher)
        context_->publisher = std::make_shared<PubSubMessagePublisher>(*pubSub_);
    context_->partner = std::make_shared<LivePartner>(*context_, options_.partner);
    pubSub_->setPresenceObserver(
        [partner = std::weak_ptr(context_->partner)](const qvserver::PubSubPresenceChange& change) {
            if (auto live = partner.lock()) live->presenceChanged(change.channel, change.uuid);
        });
    ChatService chats(*context_);
    for (const auto& session : context_->sessions.all())
        chats.openChannels(session);
}

void SampleServer::stop() {
    if (!thread_.joinable()) return;
    // Held subscribe requests end first, so none keeps a request thread from stopping.
    pubSub_->stop();
    context_->partner->stop();
    // stop() is ignored until the accept loop runs, unless that loop has already ended.
    while (!http_->is_running() && listening_)
        std::this_thread::yield();
    http_->stop();
    thread_.join();
    http_->stopConnections();
}

void SampleServer::registerRoutes() {
    router_ = std::make_unique<ApiRouter>(
        [context = context_.get()](const std::string& token) -> std::optional<std::string> {
            auto session = context->sessions.find(token);
            if (!session) return std::nullopt;
            return session->profileID;
        });
    router_->limitWrites([context = context_.get()](const std::string& profileID) {
        return context->writes.take(profileID);
    });
    endpoints_ = std::make_unique<Endpoints>(*context_);
    endpoints_->auth.addRoutes(*router_);
    endpoints_->wizard.addRoutes(*router_);
    endpoints_->settings.addRoutes(*router_);
    endpoints_->profile.addRoutes(*router_);
    endpoints_->catalogue.addRoutes(*router_);
    endpoints_->contacts.addRoutes(*router_);
    endpoints_->feed.addRoutes(*router_);
    endpoints_->search.addRoutes(*router_);
    endpoints_->bookmarks.addRoutes(*router_);
    endpoints_->content.addRoutes(*router_);
    endpoints_->notifications.addRoutes(*router_);
    endpoints_->messenger.addRoutes(*router_);

    std::string origin = this->origin();
    const std::string apiPattern = std::string(ApiRouter::kBasePath) + ".*";
    http_->Get(apiPattern,
               [this, origin](const httplib::Request& request, httplib::Response& response) {
                   router_->dispatch(request, RequestBody(), response, origin);
               });
    // Bodies are read here rather than by the library, which refuses form bodies above 8 KB.
    auto withBody = [this, origin](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
        RequestBody body;
        bool tooLarge = false;
        const size_t limit = router_->maximumBodyBytes(
            request.method, std::string_view(request.path).substr(ApiRouter::kBasePath.size()));
        if (!readBody(request, reader, limit, body, tooLarge)) {
            // What is left of the body must not be read as the next request.
            GatedHTTPServer::closeAfterAnswer();
            ApiRouter::answerUnreadable(response, tooLarge                 ? 413
                                                  : response.status >= 400 ? response.status
                                                                           : 400);
            return;
        }
        router_->dispatch(request, body, response, origin);
    };
    http_->Post(apiPattern, withBody);
    http_->Put(apiPattern, withBody);
    http_->Patch(apiPattern, withBody);
    http_->Delete(apiPattern, withBody);
    http_->Get("/media/.*", [this](const httplib::Request& request, httplib::Response& response) {
        endpoints_->media.serve(request, response);
    });
    // Only the API's bodies are read as they come and counted after inflating; any other body is
    // read whole by the library, so it may not come compressed.
    http_->set_pre_routing_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            const std::string encoding = request.get_header_value("Content-Encoding");
            const bool readAsItComes = request.path.starts_with(ApiRouter::kBasePath) &&
                                       request.method != "GET" && request.method != "HEAD" &&
                                       request.method != "OPTIONS";
            if (encoding.empty() || encoding == "identity" || readAsItComes)
                return httplib::Server::HandlerResponse::Unhandled;
            GatedHTTPServer::closeAfterAnswer();
            response.status = 415;
            response.set_content("Compressed bodies are taken by the API only.", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        });
    http_->Get(std::string(SampleContent::kArticlesPath) + "([A-Za-z0-9_]+)/?",
               [this](const httplib::Request& request, httplib::Response& response) {
                   auto page = endpoints_->content.articlePage(request.matches[1]);
                   if (!page) {
                       response.status = 404;
                       return;
                   }
                   response.set_content(*page, "text/html; charset=utf-8");
               });
    endpoints_->questionnaire.addRoutes(*http_, origin);
    endpoints_->site.addRoutes(*http_);
    SitePageLayout::addRoutes(*http_);
    http_->Get(std::string(PushInbox::kPath) + "([0-9a-f]+)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   const std::string token = request.matches[1];
                   if (!PushInbox::isToken(token)) {
                       response.status = 404;
                       return;
                   }
                   response.set_content(PushInbox::of(pubSub_->pushDeliveries(), token).dump(),
                                        "application/json");
               });
    // Refusals made before any route ran (a body too large, a malformed multipart body, an
    // unknown path) still answer with the API's envelope.
    http_->set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request& request, httplib::Response& response) {
            if (!request.path.starts_with(ApiRouter::kBasePath) || !response.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            ApiRouter::answerUnreadable(response, response.status);
            return httplib::Server::HandlerResponse::Handled;
        }));
}

} // namespace server
