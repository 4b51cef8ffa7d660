#pragma once

#include <memory>
#include <optional>
#include <vector>

class QVFeedObject;

// A block of the feed or of search results: the references it shows, in server order.
class QVFeedBlockProtocol {
public:
    using FeedObjects = std::optional<std::vector<std::shared_ptr<QVFeedObject>>>;

    virtual ~QVFeedBlockProtocol() = default;
    virtual const FeedObjects& feedObjects() const = 0;
    virtual void setFeedObjects(FeedObjects feedObjects) = 0;
};
