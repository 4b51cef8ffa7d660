#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockProtocol.h"

#include <optional>
#include <string>
#include <vector>

// A block of references of one kind; the subclass per type word maps "items" to its reference
// class. A block is identified by its first item: setting the references sets `uniqueID` to the
// first one's (none for no references). Its "type" is the type word.
class QVFeedBlock : public QVModel<QVFeedBlock, QVBaseObject>, public QVFeedBlockProtocol {
public:
    static const ObjectMapping& objectMapping();

    const FeedObjects& feedObjects() const override { return feedObjects_; }
    void setFeedObjects(FeedObjects feedObjects) override;

    // Two blocks that begin with the same item share their `uniqueID` but must not share a cache
    // entry: the key is the type word and a digest of every item's id.
    std::optional<std::string> cacheUniqueID() const override;

protected:
    // The key of cacheUniqueID, made unique by `extra` texts that set this block apart as well.
    std::string
    cacheUniqueIDWithComponents(const std::vector<std::optional<std::string>>& extra) const;

private:
    FeedObjects feedObjects_;
};
