/*
 * Observes the image loader's timings and writes one request log row for each. The constructor
 * registers record as the observer and the destructor removes it; record shortens the URL through
 * loggedURL before anything reaches the logger.
 */
#include "Classes/Core/Categories/ImageLoaderOperation+Logs.h"

#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/ImageLoaderTimingObservers.h"

void ImageLoaderOperationLogs::installOnce() {
    // Never destroyed: the image workers tell it of every download, and may still be telling
    // while the process exits and destroys its statics.
    [[maybe_unused]] static const auto* logs =
        new ImageLoaderOperationLogs(QVLogger::sharedInstance());
}

ImageLoaderOperationLogs::ImageLoaderOperationLogs(std::shared_ptr<QVLogger> logger)
    : logger_(std::move(logger)) {
    // The callback holds a bare this, so the object must stay at its address until the destructor
    // removes the token. Registering in the body means logger_ is already set when the first
    // timing arrives.
    token_ = platform::ImageLoaderTimingObservers::shared().addObserver(
        [this](const platform::ImageLoaderTiming& timing) { record(timing); });
}

ImageLoaderOperationLogs::~ImageLoaderOperationLogs() {
    platform::ImageLoaderTimingObservers::shared().removeObserver(token_);
}

std::string ImageLoaderOperationLogs::loggedURL(const std::string& url) {
    auto parsed = platform::URL::parse(url);
    // Without a host there is nothing to rebuild, so the text is cut at the first "?" or "#"; with
    // neither, find_first_of gives npos and substr keeps it all.
    if (!parsed || parsed->host().empty()) return url.substr(0, url.find_first_of("?#"));
    const std::string_view host = parsed->host();
    std::string logged(parsed->scheme());
    logged += "://";
    // A host with a colon is an IPv6 literal and goes back into brackets, or its end would run
    // into the port.
    logged += host.find(':') == std::string_view::npos ? std::string(host)
                                                       : "[" + std::string(host) + "]";
    if (parsed->port()) logged += ":" + std::to_string(*parsed->port());
    logged += parsed->percentEncodedPath();
    return logged;
}

void ImageLoaderOperationLogs::record(const platform::ImageLoaderTiming& timing) const {
    // Stays 0 when there is no picture or it cannot be encoded as JPEG. Otherwise the picture is
    // encoded again just to measure it, so the figure is not the number of bytes transferred.
    uint64_t received = 0;
    if (timing.image) {
        if (auto jpeg = timing.image->jpegData(1.0)) received = jpeg->size();
    }
    logger_->logRequestWithPathDurationBytesSentBytesReceivedStatusCodeAppVersion(
        loggedURL(timing.url), timing.duration, static_cast<uint64_t>(timing.bytesSent), received,
        timing.statusCode, platform::ApplicationInfo::shared()->shortVersionString());
}
