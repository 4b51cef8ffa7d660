#pragma once

#include "Platform/Foundation/ObserverList.h"

#include <memory>
#include <string>

class QVLogger;

namespace platform {
struct ImageLoaderTiming;
}

// Writes a row into the request log for every image download that finishes: the picture's URL
// without its query, fragment or user information (signed picture URLs carry credentials
// there), the duration, the bytes sent, the size of the picture as a full-quality JPEG (0 when
// none arrived), the status and the application's version. The hook lives as long as the object.
class ImageLoaderOperationLogs {
public:
    // The process's own hook, on the shared logger; installed once, at start.
    static void installOnce();

    explicit ImageLoaderOperationLogs(std::shared_ptr<QVLogger> logger);
    ~ImageLoaderOperationLogs();
    ImageLoaderOperationLogs(const ImageLoaderOperationLogs&) = delete;
    ImageLoaderOperationLogs& operator=(const ImageLoaderOperationLogs&) = delete;

    // "scheme://host[:port]/path" of a URL; the text up to any "?" or "#" when it does not parse.
    static std::string loggedURL(const std::string& url);

private:
    void record(const platform::ImageLoaderTiming& timing) const;

    std::shared_ptr<QVLogger> logger_;
    platform::ObserverList<platform::ImageLoaderTiming>::Token token_;
};
