/*
 * Registers an observer with the HTTP layer and turns the transfer timings it receives into
 * request log rows. Each timing goes to record, which drops multipart transfers, asks requestPath
 * for the path below the API base and drops whatever lies outside it. The rest goes to the logger.
 */
#include "Classes/BusinessLogic/Requests/QVRequest+Timings.h"

#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Net/HTTPTimingObservers.h"

void QVRequestTimings::installOnce() {
    // Never destroyed: the network worker tells it of every transfer, and may still be telling
    // while the process exits and destroys its statics.
    [[maybe_unused]] static const auto* timings =
        new QVRequestTimings(QVLogger::sharedInstance(), QVAPIConfig::baseURLString());
}

QVRequestTimings::QVRequestTimings(std::shared_ptr<QVLogger> logger, std::string apiBaseURL)
    : logger_(std::move(logger)), apiBaseURL_(std::move(apiBaseURL)) {
    token_ = platform::HTTPTimingObservers::shared().addObserver(
        [this](const platform::HTTPTiming& timing) { record(timing); });
}

// The observer holds a bare `this`, so its registration must end before the object does.
QVRequestTimings::~QVRequestTimings() {
    platform::HTTPTimingObservers::shared().removeObserver(token_);
}

std::optional<std::string> QVRequestTimings::requestPath(const std::string& url,
                                                         const std::string& apiBaseURL) {
    // Every URL starts with an empty base, so an empty one is refused explicitly.
    if (apiBaseURL.empty() || url.compare(0, apiBaseURL.size(), apiBaseURL) != 0)
        return std::nullopt;
    // With base "B/", the URL "B/news/5/?page=2#top" gives "news/5/". Without "?" or "#" the
    // search answers npos and substr keeps the whole rest.
    std::string path = url.substr(apiBaseURL.size());
    path = path.substr(0, path.find_first_of("?#"));
    return path;
}

void QVRequestTimings::record(const platform::HTTPTiming& timing) const {
    if (timing.multipart) return;
    auto path = requestPath(timing.url, apiBaseURL_);
    if (!path) return;
    // A call that failed delivered no answer object to log the size of.
    const bool succeeded = timing.statusCode >= 200 && timing.statusCode <= 299;
    logger_->logRequestWithPathDurationBytesSentBytesReceivedStatusCodeAppVersion(
        path, timing.duration, static_cast<uint64_t>(timing.bytesSent),
        succeeded ? static_cast<uint64_t>(timing.bytesReceived) : 0, timing.statusCode,
        platform::ApplicationInfo::shared()->shortVersionString());
}
