/*
 * Holds the data of one job and answers the job page's questions from it. The getters compute
 * nothing beyond the location and return copies, so a page sees the fields as they are at the time
 * of the call.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContent.h"

#include <memory>
#include <optional>
#include <string>

// A forward declaration is enough for the shared pointer; code that reads the firm's fields must
// include its header.
class QVFirm;

// A job page.
class QVJob : public QVModel<QVJob, QVBaseObject>, public QVJobContent {
public:
    std::optional<std::string> title;
    std::optional<std::string> country;
    std::optional<std::string> city;
    // Plain text that stands apart from the firm object below; neither is derived from the other.
    std::optional<std::string> company;
    std::optional<std::string> jobDescription;
    // Null until a firm is set.
    std::shared_ptr<QVFirm> firm;

    // The non-empty ones of city and country joined by ", ".
    std::string location() const;

    static const ObjectMapping& objectMapping();

    // Its description is the location.
    std::shared_ptr<QVFeedObject> compactObject() override;

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    std::optional<std::string> getTitle() const override { return title; }
    // Holds a value even for an unknown place, so test the string for emptiness and not the
    // optional.
    std::optional<std::string> getLocation() const override { return location(); }
    std::optional<std::string> getDesc() const override { return jobDescription; }
    // Only announcements have a mandate and a publishing text; a job answers both with nothing.
    std::optional<std::string> getMandate() const override { return std::nullopt; }
    std::optional<std::string> getAnnouncement() const override { return std::nullopt; }
    platform::OptionalURL getSourceURL() const override { return std::nullopt; }
    std::shared_ptr<QVFirm> getFirm() const override { return firm; }
    QVJobContentType getContentType() const override { return QVJobContentType::Job; }
    std::optional<std::string> getType() const override { return type; }
    std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const override { return bookmarkInfo; }
    void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) override;
};
