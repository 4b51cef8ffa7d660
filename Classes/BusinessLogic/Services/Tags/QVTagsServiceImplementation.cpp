/*
 * Fetches the tag groups and, before handing them on, swaps repeated tags for the object first
 * seen with the same identifier. The cache behind this lives as long as the service, so it also
 * joins tags across fetches.
 */
#include "Classes/BusinessLogic/Services/Tags/QVTagsServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/Tags/QVTagGroup.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVTagsRequest.h"

void QVTagsServiceImplementation::fetchTagGroupsWithCompletion(QVCompletion<TagGroups> completion) {
    request<QVTagsRequest>()->perform(
        [weak = weak_from_this(),
         done = std::move(completion).block()](TagGroups groups, std::optional<QVError> error) {
            if (error) {
                done({}, std::move(error));
                return;
            }
            // If the service is gone by now, the groups are still delivered, only without the
            // swap.
            if (auto self = weak.lock()) self->deduplicateTagGroups(groups);
            done(std::move(groups), std::nullopt);
        });
}

void QVTagsServiceImplementation::deduplicateTagGroups(const TagGroups& groups) {
    for (const auto& group : groups) {
        // A group may be null or have no tag list; both are skipped. The groups are shared
        // objects, so the assignment below changes the caller's groups although the vector is
        // const.
        if (!group || !group->tags) continue;
        for (auto& tag : *group->tags)
            tag = deduplicatedTag(tag);
    }
}

std::shared_ptr<QVTag>
QVTagsServiceImplementation::deduplicatedTag(const std::shared_ptr<QVTag>& tag) {
    // A tag without an identifier cannot be matched with another; it stays itself.
    if (!tag || !tag->uniqueID) return tag;
    // try_emplace keeps an existing entry: if "7" comes in two groups, the first tag is stored and
    // returned, and the second is replaced by that stored one.
    return tagCache_.try_emplace(*tag->uniqueID, tag).first->second;
}
