#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVNewsContent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVSearchObject.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <optional>
#include <string>

// The light reference to one content object: its identity and the few fields a row or card shows.
// The subclass per content kind is chosen by the factories from the type word.
class QVFeedObject : public QVModel<QVFeedObject, QVBaseObject>,
                     public QVNewsContent,
                     public QVSearchObject {
public:
    // First line: headline, event or firm name, person's name, job title.
    std::optional<std::string> title;
    // Second line: news source, place, person's headline, job location or announcement word.
    std::optional<std::string> additionalInfo;
    platform::OptionalURL imageURL;
    platform::OptionalURL thumbnailURL;
    // The item on the service's web site.
    platform::OptionalURL contentURL;
    platform::OptionalURL headerImageURL;
    platform::OptionalURL videoURL;
    // The item's page at its publisher.
    platform::OptionalURL sourceURL;

    static const ObjectMapping& objectMapping();

    // A reference is its own compact form: the same instance, not a copy.
    std::shared_ptr<QVFeedObject> compactObject() override;

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    std::optional<std::string> getTitle() const override { return title; }
    std::optional<std::string> getDesc() const override { return objectDescription; }
    std::optional<std::string> getSource() const override { return additionalInfo; }
    std::optional<std::string> getType() const override { return type; }
    std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const override { return bookmarkInfo; }
    void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) override;
    platform::OptionalURL getHeaderImageURL() const override { return headerImageURL; }
    platform::OptionalURL getSourceURL() const override { return sourceURL; }
    platform::OptionalURL getVideoURL() const override { return videoURL; }
    bool hasVideo() const override;

    std::optional<std::string> getSearchTitle() const override { return title; }
    std::optional<std::string> getSearchDescription() const override { return additionalInfo; }
    platform::OptionalURL getSearchImageURL() const override { return thumbnailURL; }
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
