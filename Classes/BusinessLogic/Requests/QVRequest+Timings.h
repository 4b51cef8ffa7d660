#pragma once

#include "Platform/Foundation/ObserverList.h"

#include <memory>
#include <optional>
#include <string>

class QVLogger;

namespace platform {
struct HTTPTiming;
}

// Writes a row into the request log for every REST request that finishes, from the HTTP layer's
// timing hook: the path relative to the API base URL (no query), the duration, the bytes sent and
// received (none for a failed call), the status and the application's version. Multipart uploads
// and requests outside the API base URL are not REST calls of the hooked path and are left out. The
// hook lives as long as the object.
class QVRequestTimings {
public:
    // The process's own hook, on the shared logger and the configured API base URL; installed
    // once, at start.
    static void installOnce();

    QVRequestTimings(std::shared_ptr<QVLogger> logger, std::string apiBaseURL);
    ~QVRequestTimings();
    QVRequestTimings(const QVRequestTimings&) = delete;
    QVRequestTimings& operator=(const QVRequestTimings&) = delete;

    // The path as the request handed it to the HTTP client; nothing for a URL outside the base.
    static std::optional<std::string> requestPath(const std::string& url,
                                                  const std::string& apiBaseURL);

private:
    void record(const platform::HTTPTiming& timing) const;

    std::shared_ptr<QVLogger> logger_;
    std::string apiBaseURL_;
    platform::ObserverList<platform::HTTPTiming>::Token token_;
};
