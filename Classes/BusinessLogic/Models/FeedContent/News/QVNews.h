#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVNewsContent.h"
#include "Platform/Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTag;

// A news item of the news page.
class QVNews : public QVModel<QVNews, QVBaseObject>, public QVNewsContent {
public:
    std::optional<std::string> title;
    // The publisher's name.
    std::optional<std::string> source;
    bool isFeatured = false;
    // The article on the publisher's site.
    std::optional<platform::URL> url;
    std::optional<platform::URL> videoURL;
    std::optional<platform::URL> imageURL;
    std::optional<std::vector<std::shared_ptr<QVTag>>> tags;

    static const ObjectMapping& objectMapping();

    // Its description is the source; it has no second line.
    std::shared_ptr<QVFeedObject> compactObject() override;

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    std::optional<std::string> getTitle() const override { return title; }
    std::optional<std::string> getDesc() const override { return objectDescription; }
    std::optional<std::string> getSource() const override { return source; }
    std::optional<std::string> getType() const override { return type; }
    std::shared_ptr<QVBookmarkInfo> getBookmarkInfo() const override { return bookmarkInfo; }
    void setBookmarkInfo(std::shared_ptr<QVBookmarkInfo> info) override;
    std::optional<platform::URL> getHeaderImageURL() const override { return imageURL; }
    std::optional<platform::URL> getSourceURL() const override { return url; }
    std::optional<platform::URL> getVideoURL() const override { return videoURL; }
    bool hasVideo() const override;
};
