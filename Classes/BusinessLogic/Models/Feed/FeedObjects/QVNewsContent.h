#pragma once

#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <optional>
#include <string>

class QVBookmarkInfo;

// What the news page shows, from a full news item or from any reference. Value reads carry the
// prefix get because the data classes that adopt this keep public fields under the plain names.
class QVNewsContent {
public:
    virtual ~QVNewsContent() = default;

    virtual std::optional<std::string> getUniqueID() const = 0;
    virtual std::optional<std::string> getTitle() const = 0;
    virtual std::optional<std::string> getDesc() const = 0;
    virtual std::optional<std::string> getSource() const = 0;
    virtual std::optional<std::string> getType() const = 0;
    virtual std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const = 0;
    virtual void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> bookmarkInfo) = 0;
    virtual platform::OptionalURL getHeaderImageURL() const = 0;
    virtual platform::OptionalURL getSourceURL() const = 0;
    virtual platform::OptionalURL getVideoURL() const = 0;
    virtual bool hasVideo() const = 0;
};
