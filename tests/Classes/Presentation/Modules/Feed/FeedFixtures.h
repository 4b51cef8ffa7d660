#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Platform/Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace feedtest {

inline std::shared_ptr<QVFeedNewsSimple>
newsItem(const std::string& uniqueID, std::optional<std::string> thumbnail = std::nullopt) {
    auto news = std::make_shared<QVFeedNewsSimple>();
    news->uniqueID = uniqueID;
    news->type = "news";
    news->title = "Headline " + uniqueID;
    news->additionalInfo = "Source " + uniqueID;
    if (thumbnail) news->thumbnailURL = platform::URL::parse(*thumbnail);
    return news;
}

inline std::shared_ptr<QVFeedBlockNewsSimple> newsBlock(const std::vector<std::string>& ids) {
    auto block = std::make_shared<QVFeedBlockNewsSimple>();
    block->type = "NEWS";
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    for (const auto& id : ids)
        objects.push_back(newsItem(id));
    block->setFeedObjects(objects);
    return block;
}

} // namespace feedtest
