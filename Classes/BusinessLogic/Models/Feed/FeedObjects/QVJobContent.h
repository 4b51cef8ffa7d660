#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContentType.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <optional>
#include <string>

class QVBookmarkInfo;
class QVFirm;

// What the job page shows, from a full job or announcement or from its reference. Value reads
// carry the prefix get because the data classes that adopt this keep public fields under the
// plain names.
class QVJobContent {
public:
    virtual ~QVJobContent() = default;

    virtual std::optional<std::string> getUniqueID() const = 0;
    virtual std::optional<std::string> getTitle() const = 0;
    virtual std::optional<std::string> getLocation() const = 0;
    virtual std::optional<std::string> getDesc() const = 0;
    virtual std::optional<std::string> getMandate() const = 0;
    virtual std::optional<std::string> getAnnouncement() const = 0;
    virtual platform::OptionalURL getSourceURL() const = 0;
    virtual std::shared_ptr<QVFirm> getFirm() const = 0;
    virtual QVJobContentType getContentType() const = 0;
    virtual std::optional<std::string> getType() const = 0;
    virtual std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const = 0;
    virtual void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> bookmarkInfo) = 0;
};
