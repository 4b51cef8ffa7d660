/*
 * Turns an HTTP request into a JSON answer: the path is cut into segments, matched against the
 * route table, checked, and handed to the route's handler. A failed check throws ApiError, so
 * dispatch builds its failing answers in the catch blocks, and compression runs last on whichever
 * answer was written. Requests refused before dispatch get the same envelope shape from the
 * unreadable helpers. Nothing locks the route table, so routes and the write limit must be in
 * place before several threads dispatch.
 */
#include "Server/Core/ApiRouter.h"

#include "Server/Compression/ResponseCompression.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/Envelope.h"
#include "Server/Core/TextRules.h"

#include <httplib.h>

#include <iostream>

namespace server {

namespace {

constexpr std::string_view kPlaceholder = "{}";

// Empty pieces are kept: "news/{}/" gives "news", "{}" and an empty last segment, while "news/5"
// gives only two segments and so cannot match it. An empty path still gives one empty segment.
std::vector<std::string> segmentsOf(std::string_view path) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) {
            segments.emplace_back(path.substr(start));
            return segments;
        }
        segments.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

// Statuses other than 413 and 404 share the bad-request code.
std::string unreadableEnvelope(int status) {
    std::string code = status == 413   ? ApiError::kFileTooLarge
                       : status == 404 ? ApiError::kNotFound
                                       : ApiError::kBadRequest;
    return Envelope::text(Envelope::failure(code, "The request could not be read.", std::string()));
}

} // namespace

void ApiRouter::add(std::string method, std::string_view pattern, Access access, Handler handler,
                    size_t maximumBodyBytes) {
    // The pattern is split once here, so matching only compares segments. Pointers returned by
    // match point into this vector, and adding a route may invalidate them.
    routes_.push_back({std::move(method), std::string(pattern), segmentsOf(pattern), access,
                       std::move(handler), maximumBodyBytes});
}

size_t ApiRouter::maximumBodyBytes(const std::string& method, std::string_view path) const {
    std::vector<std::string> values;
    const Route* route = match(method, segmentsOf(path), values);
    return route ? route->maximumBodyBytes : kMaximumFormBytes;
}

const ApiRouter::Route* ApiRouter::match(const std::string& method,
                                         const std::vector<std::string>& segments,
                                         std::vector<std::string>& values) const {
    const Route* best = nullptr;
    size_t bestLiterals = 0;
    for (const auto& route : routes_) {
        // Equal counts are required, so a placeholder stands for exactly one segment and never for
        // a longer tail.
        if (route.method != method || route.segments.size() != segments.size()) continue;
        size_t literals = 0;
        bool fits = true;
        for (size_t i = 0; i < segments.size() && fits; ++i) {
            if (route.segments[i] == kPlaceholder) continue;
            fits = route.segments[i] == segments[i];
            ++literals;
        }
        // For the path "news/latest/", the pattern "news/{}/" scores 2 literals, counting the
        // empty last segment, while a pattern "news/latest/" scores 3 and wins. The strict
        // comparison leaves a tie with the route added first.
        if (fits && (!best || literals > bestLiterals)) {
            best = &route;
            bestLiterals = literals;
        }
    }
    // Values are gathered for the final winner only, in path order; without a match the caller's
    // vector stays untouched.
    if (best) {
        values.clear();
        for (size_t i = 0; i < segments.size(); ++i)
            if (best->segments[i] == kPlaceholder) values.push_back(segments[i]);
    }
    return best;
}

void ApiRouter::answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
}

void ApiRouter::answerUnreadable(httplib::Response& response, int status) {
    answer(response, status, unreadableEnvelope(status));
}

std::string ApiRouter::unreadableAnswer(int status, std::string_view reason) {
    const std::string body = unreadableEnvelope(status);
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void ApiRouter::dispatch(const httplib::Request& request, const RequestBody& body,
                         httplib::Response& response, const std::string& origin) const {
    std::vector<std::string> values;
    std::string_view path(request.path);
    // The bound keeps remove_prefix defined when the path is shorter than the base; such a path
    // becomes empty.
    path.remove_prefix(std::min(path.size(), kBasePath.size()));
    const Route* route = match(request.method, segmentsOf(path), values);
    ApiRequest apiRequest(request, body, values, origin);
    // Read ahead of the try block because the catch blocks need it for their envelopes.
    std::string version = apiRequest.clientVersion();
    try {
        if (!route) throw ApiError(ApiError::kNotFound, "There is no such address.", 404);
        // Runs before the session lookup, so a handler only ever sees path values that passed this
        // check.
        for (const auto& value : values)
            if (!TextRules::isIdentifier(value))
                throw ApiError(ApiError::kInvalidIdentifier, "The address names no valid item.");
        if (route->access == Access::Member) {
            auto token = apiRequest.sessionToken();
            auto member = token ? sessionLookup_(*token) : std::nullopt;
            if (!member) throw ApiError(ApiError::kNotAuthorized, "Please sign in again.", 401);
            // Every method but GET counts as a change. The question needs the member, so it
            // follows the session lookup; with no admission function set, changes are not limited.
            if (request.method != "GET" && writeAdmission_ && !writeAdmission_(*member))
                throw ApiError("TOO_MANY_REQUESTS",
                               "Too many changes in a short time. Try again in a moment.");
            apiRequest.setProfileID(*member);
        }
        ApiAnswer result = route->handler(apiRequest);
        answer(response, 200,
               Envelope::text(Envelope::success(std::move(result.payload), result.code, version,
                                                result.message)));
    } catch (const ApiError& error) {
        answer(response, error.httpStatus(),
               Envelope::text(Envelope::failure(error.code(), error.what(), version)));
    } catch (const std::exception& error) {
        // The log names the route's pattern rather than the path when a route was found, and the
        // error's own text goes to the log but not to the client.
        std::cerr << "[SERVER ERROR] " << request.method << " "
                  << (route ? route->pattern : request.path) << ": " << error.what() << std::endl;
        answer(response, 500,
               Envelope::text(Envelope::failure(ApiError::kServerError,
                                                "Something went wrong on our side.", version)));
    }
    ResponseCompression::compress(request, response);
}

} // namespace server
