/*
 * Holds a block's references and derives two identities from them: `uniqueID` from the first item
 * and the cache key from all of them. The mapping adds no entry, since subclasses bring their own
 * "items".
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/JSON.h"

namespace {

// Keeps a missing text (null) distinct from an empty one ("") in the digest.
nlohmann::json textOrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

} // namespace

const ObjectMapping& QVFeedBlock::objectMapping() {
    static const ObjectMapping& mapping =
        *new ObjectMapping(ObjectMapping::extending(QVBaseObject::objectMapping(), {}));
    return mapping;
}

void QVFeedBlock::setFeedObjects(FeedObjects feedObjects) {
    feedObjects_ = std::move(feedObjects);
    // Reads the member, as the argument has been moved from. A null first item also clears
    // `uniqueID`.
    uniqueID = feedObjects_ && !feedObjects_->empty() && feedObjects_->front()
                   ? feedObjects_->front()->uniqueID
                   : std::nullopt;
}

std::optional<std::string> QVFeedBlock::cacheUniqueID() const {
    return cacheUniqueIDWithComponents({});
}

std::string QVFeedBlock::cacheUniqueIDWithComponents(
    const std::vector<std::optional<std::string>>& extra) const {
    // A JSON array keeps the parts apart, so no two different lists of ids read the same.
    nlohmann::json identity = nlohmann::json::array();
    identity.push_back(textOrNull(type));
    for (const auto& text : extra)
        identity.push_back(textOrNull(text));
    if (feedObjects_) {
        for (const auto& object : *feedObjects_)
            identity.push_back(object ? textOrNull(object->uniqueID) : nlohmann::json(nullptr));
    }
    // Type "firms" with ids a and b hashes ["firms","a","b"], so another order gives another key.
    // An absent type leaves the prefix empty.
    return type.value_or("") + "_" +
           platform::Digest::hexDigest(platform::DigestAlgorithm::SHA256, identity.dump());
}
