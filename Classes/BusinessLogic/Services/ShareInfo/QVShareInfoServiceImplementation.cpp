/*
 * Sends the item's ID to the server and passes on the share texts it answers with; an error stops
 * here and is replaced by texts built from the item itself. The answer block holds a reference to
 * the item, because the fallback reads it only once the request has failed.
 */
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVShareInfoRequest.h"

namespace {

std::shared_ptr<QVShareInfo> shareInfoOfObject(const QVFeedObject& object) {
    // Makes a new share item at each call, so no two channels point at the same one and changing
    // one leaves the others alone.
    auto item = [&] {
        auto shareItem = std::make_shared<QVShareItem>();
        shareItem->text = object.title;
        shareItem->link = object.sourceURL;
        return shareItem;
    };
    auto info = std::make_shared<QVShareInfo>();
    info->facebookItem = item();
    info->twitterItem = item();
    info->messagesItem = item();
    info->otherItem = item();
    info->mailItem = std::make_shared<QVMailItem>();
    info->mailItem->title = object.title;
    info->mailItem->html = object.objectDescription;
    return info;
}

} // namespace

void QVShareInfoServiceImplementation::fetchShareInfoForObjectCompletion(
    const std::shared_ptr<QVFeedObject>& object,
    QVCompletion<std::shared_ptr<QVShareInfo>> completion) {
    // `object` must not be null: it is dereferenced here, before anything is sent.
    request<QVShareInfoRequest>()->perform(
        QVBasePathComponents::withUniqueID(object->uniqueID.value_or("")),
        [object, done = std::move(completion).block()](std::shared_ptr<QVShareInfo> info,
                                                       std::optional<QVError> error) {
            done(error ? shareInfoOfObject(*object) : std::move(info), std::nullopt);
        });
}
