/*
 * Runs one HTTP task on a curl easy handle, from setup to the report of its result. prepare()
 * checks the request and sets the options; curl then calls back with header lines, body bytes and
 * progress, which fill response_ and move lastActivity_ forward, and idleDeadline() is derived
 * from that moment. complete() or fail() ends the transfer. Both lead to finish(), which reports
 * the timing and moves the response into the task, so a transfer is to be ended once.
 */
#include "Platform/Net/HTTPTransfer.h"

#include "Platform/Foundation/Delay.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/Net/URLError.h"

#include <algorithm>
#include <fstream>

namespace platform {

namespace {

constexpr long kMaxRedirects = 10;

// curl takes plain function pointers, so the transfer travels as the user pointer that prepare()
// sets beside each callback.
size_t onBody(char* data, size_t size, size_t count, void* transfer) {
    // Taking fewer bytes than offered makes curl abort the transfer.
    return static_cast<HTTPTransfer*>(transfer)->appendBody(data, size * count) ? size * count : 0;
}

size_t onHeader(char* data, size_t size, size_t count, void* transfer) {
    static_cast<HTTPTransfer*>(transfer)->appendHeaderLine(std::string_view(data, size * count));
    return size * count;
}

// Returning 0 lets the transfer go on; a 1 would make curl abort it.
int onProgress(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    static_cast<HTTPTransfer*>(transfer)->noteProgress(received, sent);
    return 0;
}

std::string trimmed(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Compares the media type without its parameters or case: "Application/JSON; charset=utf-8"
// becomes "application/json" and matches. With no semicolon, find gives npos and substr keeps the
// whole value. Other types, such as "application/problem+json", do not match and their bodies stay
// unparsed.
bool hasJSONContentType(const HTTPHeaders& headers) {
    auto found = headers.find("Content-Type");
    if (found == headers.end()) return false;
    std::string mediaType =
        lowercasedASCII(trimmed(found->second.substr(0, found->second.find(';'))));
    return mediaType == "application/json" || mediaType == "text/json" ||
           mediaType == "text/javascript";
}

// A line break in a name or value would end the header line early and turn the rest into further
// headers; a NUL would cut the C string handed to curl. A colon in the name would move the point
// where the value begins.
bool isValidHeader(const std::string& name, const std::string& value) {
    auto breaksLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    return !name.empty() && name.find(':') == std::string::npos &&
           std::none_of(name.begin(), name.end(),
                        [&](char c) { return breaksLine(c) || c == ' '; }) &&
           std::none_of(value.begin(), value.end(), breaksLine);
}

// Only well-formed absolute http and https URLs with a host are sent.
[[nodiscard]] std::optional<QVError> checkURL(const std::string& text) {
    auto url = URL::parse(text);
    if (!url || url->scheme().empty()) return URLError::withCode(kURLErrorBadURL);
    std::string scheme = lowercasedASCII(url->scheme());
    if (scheme != "http" && scheme != "https") return URLError::withCode(kURLErrorUnsupportedURL);
    if (url->host().empty()) return URLError::withCode(kURLErrorBadURL);
    return std::nullopt;
}

int64_t urlErrorCode(CURLcode result) {
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        return kURLErrorUnsupportedURL;
    case CURLE_URL_MALFORMAT:
        return kURLErrorBadURL;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
        return kURLErrorCannotFindHost;
    case CURLE_COULDNT_CONNECT:
        return kURLErrorCannotConnectToHost;
    case CURLE_OPERATION_TIMEDOUT:
        return kURLErrorTimedOut;
    case CURLE_TOO_MANY_REDIRECTS:
        return kURLErrorHTTPTooManyRedirects;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return kURLErrorNetworkConnectionLost;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
        return kURLErrorBadServerResponse;
    // curl gives this when it cannot read the data to upload, such as a file part that passed
    // isReadableFile() but is gone by the time it is sent.
    case CURLE_READ_ERROR:
        return kURLErrorFileDoesNotExist;
    case CURLE_PEER_FAILED_VERIFICATION:
        return kURLErrorServerCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return kURLErrorSecureConnectionFailed;
    default:
        return kURLErrorUnknown;
    }
}

// Opens the file too, because a regular file can exist without read permission. The error_code
// overload keeps a failed lookup from throwing; such a path counts as unreadable.
bool isReadableFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && std::ifstream(path).good();
}

} // namespace

// The wall-clock start serves only the timing record; duration and time-out use the steady clock,
// which a change of the system time does not move. Idle time counts from construction, not from
// steadyStart.
HTTPTransfer::HTTPTransfer(std::shared_ptr<HTTPTask> task, QVDate start, SteadyTime steadyStart)
    : task_(std::move(task)), start_(start), steadyStart_(steadyStart),
      lastActivity_(std::chrono::steady_clock::now()) {}

// The easy handle goes first because it still refers to the MIME parts and the header list.
// Freeing a null list or MIME handle does nothing, so a transfer that stopped early in prepare()
// needs no special case.
HTTPTransfer::~HTTPTransfer() {
    if (easy_) curl_.easyCleanup(easy_);
    curl_.mimeFree(mime_);
    curl_.slistFreeAll(headerList_);
}

// May stop at any step; the destructor frees what was allocated by then. After a bad URL easy_ is
// still null, which is why later code tests it.
std::optional<QVError> HTTPTransfer::prepare() {
    const HTTPRequest& request = task_->request();
    if (auto error = checkURL(request.url)) return error;
    easy_ = curl_.easyInit();
    if (!easy_) return URLError::withCode(kURLErrorUnknown);
    // Lets code that holds only the easy handle get back to its transfer.
    curl_.easySetopt(easy_, CURLOPT_PRIVATE, this);
    curl_.easySetopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_.easySetopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets have a setting of their own; both are limited so that a redirect cannot
    // lead to another scheme.
    curl_.easySetopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_.easySetopt(easy_, CURLOPT_FOLLOWLOCATION, request.followsRedirects ? 1L : 0L);
    curl_.easySetopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_.easySetopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl check that the certificate was issued for the host being contacted.
    curl_.easySetopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals act on the whole process, so curl must not use them for time-outs in a program with
    // several threads.
    curl_.easySetopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // A transfer cancelled or timed out while its host name is still resolving leaves the
    // resolver thread behind instead of joining it: the join would hold every other transfer on
    // the worker until the name lookup gives up (seconds, when a DNS answer is lost).
    curl_.easySetopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    // Loopback never goes through a proxy from the environment.
    curl_.easySetopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_.easySetopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_.easySetopt(easy_, CURLOPT_WRITEFUNCTION, onBody);
    curl_.easySetopt(easy_, CURLOPT_WRITEDATA, this);
    curl_.easySetopt(easy_, CURLOPT_HEADERFUNCTION, onHeader);
    curl_.easySetopt(easy_, CURLOPT_HEADERDATA, this);
    curl_.easySetopt(easy_, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_.easySetopt(easy_, CURLOPT_XFERINFODATA, this);
    // curl leaves progress callbacks off by default; without this onProgress() would not run and a
    // long upload would look idle.
    curl_.easySetopt(easy_, CURLOPT_NOPROGRESS, 0L);
    // An answer that announces a length past the limit is refused before its body is read.
    if (request.maximumResponseSize > 0)
        curl_.easySetopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request.maximumResponseSize));
    if (auto error = configureHeaders()) return error;
    return request.multipart ? configureMultipart() : configureBody();
}

std::optional<QVError> HTTPTransfer::configureHeaders() {
    for (const auto& [name, value] : task_->request().headers) {
        if (!isValidHeader(name, value))
            return URLError::withCode(kURLErrorBadURL, "Invalid header field \"" + name + "\".");
        // "Name;" is how curl is told to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // curl copies the text, so the local line may go out of scope.
        headerList_ = curl_.slistAppend(headerList_, line.c_str());
    }
    // No "Expect: 100-continue" round trip before bodies.
    headerList_ = curl_.slistAppend(headerList_, "Expect:");
    curl_.easySetopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return std::nullopt;
}

// Picks the verb and the body. POSTFIELDS makes curl send a POST, so for the other methods
// CUSTOMREQUEST replaces just the verb. A GET ignores any body, and a DELETE with an empty one
// returns before POSTFIELDS is set; a POST with an empty body is still sent, with length 0.
std::optional<QVError> HTTPTransfer::configureBody() {
    const HTTPRequest& request = task_->request();
    if (request.method == HTTPMethod::GET) {
        curl_.easySetopt(easy_, CURLOPT_HTTPGET, 1L);
        return std::nullopt;
    }
    if (request.method != HTTPMethod::POST)
        curl_.easySetopt(easy_, CURLOPT_CUSTOMREQUEST, httpMethodName(request.method).data());
    if (request.method == HTTPMethod::DELETE && request.body.empty()) return std::nullopt;
    // Without an explicit size curl would measure the body with strlen and stop at the first NUL
    // byte.
    curl_.easySetopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    // curl does not copy this data. It reads from the request's own body, which task_ keeps alive
    // as long as the transfer.
    curl_.easySetopt(easy_, CURLOPT_POSTFIELDS, request.body.data());
    return std::nullopt;
}

std::optional<QVError> HTTPTransfer::configureMultipart() {
    const HTTPRequest& request = task_->request();
    // Stored in the member before it is filled, so an early return below still leaves it to the
    // destructor.
    mime_ = curl_.mimeInit(easy_);
    for (const auto& part : request.multipart->parts()) {
        curl_mimepart* mimePart = curl_.mimeAddpart(mime_);
        curl_.mimeName(mimePart, part.name.c_str());
        if (part.kind == MultipartForm::Kind::File) {
            // Checked before anything is sent, so a missing file ends the request without a
            // connection being made.
            if (!isReadableFile(part.path)) return URLError::withCode(kURLErrorFileDoesNotExist);
            curl_.mimeFiledata(mimePart, part.path.c_str());
        } else {
            curl_.mimeData(mimePart, part.content.data(), part.content.size());
        }
        // Text fields get no file name, since servers take a part with one for an upload. For a
        // file part, mimeFiledata has already set a name from the path; this call has to come
        // later to replace it.
        if (part.kind != MultipartForm::Kind::Field) {
            curl_.mimeFilename(mimePart, part.fileName.c_str());
            curl_.mimeType(mimePart, part.mimeType.c_str());
        }
    }
    curl_.easySetopt(easy_, CURLOPT_MIMEPOST, mime_);
    if (request.method != HTTPMethod::POST)
        curl_.easySetopt(easy_, CURLOPT_CUSTOMREQUEST, httpMethodName(request.method).data());
    return std::nullopt;
}

// Each sign of activity moves the deadline: with an interval of 30 seconds and the last bytes at
// second 12, it is second 42. When the interval yields no delay, max() means the transfer never
// counts as idle.
HTTPTransfer::SteadyTime HTTPTransfer::idleDeadline() const {
    const auto timeout = delayFromSeconds(task_->request().timeoutInterval);
    if (!timeout) return SteadyTime::max();
    return lastActivity_ +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(*timeout);
}

// Tests before appending, so the body never passes the limit: with a limit of 100 and 90 bytes
// held, a chunk of 10 is kept and one of 11 is refused. A limit of 0 means none.
bool HTTPTransfer::appendBody(const char* data, size_t size) {
    const size_t limit = task_->request().maximumResponseSize;
    if (limit > 0 && response_.body.size() + size > limit) {
        tooLarge_ = true;
        return false;
    }
    response_.body.append(data, size);
    lastActivity_ = std::chrono::steady_clock::now();
    return true;
}

void HTTPTransfer::appendHeaderLine(std::string_view line) {
    lastActivity_ = std::chrono::steady_clock::now();
    // Every status line (a redirect, an interim 100) starts a new set of headers.
    if (line.starts_with("HTTP/")) {
        response_.headers.clear();
        return;
    }
    auto colon = line.find(':');
    // The blank line that ends a set of headers has no colon and is dropped here.
    if (colon == std::string_view::npos) return;
    std::string name = trimmed(line.substr(0, colon));
    std::string value = trimmed(line.substr(colon + 1));
    auto [it, inserted] = response_.headers.emplace(name, value);
    // A repeated field is joined into one value: "a" followed by "b" gives "a, b".
    if (!inserted) it->second += ", " + value;
}

void HTTPTransfer::noteProgress(curl_off_t received, curl_off_t sent) {
    // curl calls this at intervals even when nothing moves; counting those calls as activity would
    // keep a stalled transfer from ever timing out.
    if (received == lastReceived_ && sent == lastSent_) return;
    lastReceived_ = received;
    lastSent_ = sent;
    lastActivity_ = std::chrono::steady_clock::now();
}

void HTTPTransfer::complete(CURLcode result) {
    // Tested first because a refusal by appendBody() comes back from curl as a write error, which
    // urlErrorCode() would turn into an unknown error.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        fail(URLError::withCode(kURLErrorDataLengthExceedsMaximum,
                                "The answer is larger than the " +
                                    std::to_string(task_->request().maximumResponseSize) +
                                    " bytes allowed for this request."));
        return;
    }
    if (result != CURLE_OK) {
        // Unlike fail(), this passes on the headers and bytes that did arrive. The status code
        // stays 0, as it is set only further down.
        finish(URLError::withCode(urlErrorCode(result)));
        return;
    }
    long status = 0;
    curl_.easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.statusCode = status;
    // The caller gets the error together with the full answer, so it can still read the service's
    // explanation in the body. A redirect that was not followed ends here too.
    if (status < 200 || status > 299) {
        finish(URLError::forStatusCode(status));
        return;
    }
    // A body of nothing but white space is not parsed, so it completes without a document and
    // without a parse error.
    const bool parsesJSON =
        hasJSONContentType(response_.headers) && !trimmed(response_.body).empty();
    finish(std::nullopt, parsesJSON);
}

void HTTPTransfer::fail(QVError error) {
    // Whatever had arrived is incomplete; the caller sees no answer.
    response_ = HTTPResponse{};
    finish(std::move(error));
}

void HTTPTransfer::finish(std::optional<QVError> error, bool parsesJSON) {
    const HTTPRequest& request = task_->request();
    // Has to come before the next step, which moves response_ away and with it the status and size
    // the record needs.
    if (request.reportsTiming) notifyTimingObservers();
    task_->finish(std::move(response_), std::move(error), parsesJSON);
}

void HTTPTransfer::notifyTimingObservers() const {
    const HTTPRequest& request = task_->request();
    HTTPTiming timing;
    timing.method = std::string(httpMethodName(request.method));
    timing.url = request.url;
    timing.multipart = request.multipart.has_value();
    timing.statusCode = response_.statusCode;
    timing.start = start_;
    timing.duration =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - steadyStart_).count();
    if (easy_) {
        curl_off_t sent = 0;
        curl_.easyGetinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &sent);
        timing.bytesSent = sent;
    }
    // Counts body bytes as appendBody() stored them, without headers; after fail() it is 0 because
    // the response was reset.
    timing.bytesReceived = static_cast<int64_t>(response_.body.size());
    HTTPTimingObservers::shared().notify(timing);
}

} // namespace platform
