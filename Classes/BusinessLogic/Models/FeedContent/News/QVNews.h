/*
 * Holds the data of one news item and presents it to the news page. The page's names differ from
 * the field names in places: the header image is imageURL and the source link is url. Setters
 * aside, the page works on copies and cannot alter the item through what it reads.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVNewsContent.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Tags are held by shared pointer, so this header needs only the name of the class.
class QVTag;

// A news item of the news page.
class QVNews : public QVModel<QVNews, QVBaseObject>, public QVNewsContent {
public:
    std::optional<std::string> title;
    // The publisher's name.
    std::optional<std::string> source;
    bool isFeatured = false;
    // The article on the publisher's site.
    platform::OptionalURL url;
    platform::OptionalURL videoURL;
    platform::OptionalURL imageURL;
    // A missing list and an empty one are different states; check the optional before looping.
    std::optional<std::vector<std::shared_ptr<QVTag>>> tags;

    static const ObjectMapping& objectMapping();

    // Its description is the source; it has no second line.
    std::shared_ptr<QVFeedObject> compactObject() override;

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    std::optional<std::string> getTitle() const override { return title; }
    // Reads the inherited field, since this class declares no description of its own.
    std::optional<std::string> getDesc() const override { return objectDescription; }
    std::optional<std::string> getSource() const override { return source; }
    std::optional<std::string> getType() const override { return type; }
    std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const override { return bookmarkInfo; }
    void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) override;
    platform::OptionalURL getHeaderImageURL() const override { return imageURL; }
    platform::OptionalURL getSourceURL() const override { return url; }
    // Returned unchecked; ask hasVideo before offering to play it.
    platform::OptionalURL getVideoURL() const override { return videoURL; }
    bool hasVideo() const override;
};
