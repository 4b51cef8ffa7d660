/*
 * Lets a job reference serve as a feed item, a search row and job content at once, by answering
 * each interface from the fields inherited from QVFeedObject.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContentReference.h"

#include <memory>

class QVJob;

// The reference of a job; `additionalInfo` holds its location.
class QVFeedJob : public QVModel<QVFeedJob, QVFeedObject>, public QVJobContentReference {
public:
    // The reference of a full job, carrying every key the two mappings share.
    static std::shared_ptr<QVFeedJob> createWithJob(const QVJob& job);

    // Repeats the body in QVFeedObject because an override in one base does not implement a
    // function of the same name declared by another base.
    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    std::optional<std::string> getTitle() const override { return title; }
    std::optional<std::string> getLocation() const override { return additionalInfo; }
    // A reference carries no mandate, announcement or firm, so callers must cope with empty values
    // and a null firm.
    std::optional<std::string> getMandate() const override { return std::nullopt; }
    std::optional<std::string> getAnnouncement() const override { return std::nullopt; }
    std::shared_ptr<QVFirm> getFirm() const override { return nullptr; }
    QVJobContentType getContentType() const override { return QVJobContentType::Job; }
    std::optional<std::string> getType() const override { return type; }
    std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const override { return bookmarkInfo; }
    void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) override;

    QVSearchCellItemClass getSearchCellItemClass() const override;
};
