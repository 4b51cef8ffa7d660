/*
 * Offers the share link of whichever channel is picked, looked up in the share info at each
 * request.
 */
#include "Classes/BusinessLogic/Models/Share/QVURLActivityItemProvider.h"

#include "Classes/BusinessLogic/Models/Share/QVShareInfo+ActivityType.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"

namespace {

std::optional<QVActivityItem> linkOf(const std::shared_ptr<QVShareItem>& item) {
    if (!item || !item->link) return std::nullopt;
    return *item->link;
}

} // namespace

// The generic item's link goes to the base, which is initialised first, while info still holds its
// pointer. A null info gives the base no item.
QVURLActivityItemProvider::QVURLActivityItemProvider(std::shared_ptr<QVShareInfo> info)
    : QVActivityItemProvider(info ? linkOf(info->otherItem) : std::nullopt),
      shareInfo(std::move(info)) {}

std::optional<QVActivityItem>
QVURLActivityItemProvider::itemForActivityType(std::string_view activityType) const {
    if (!shareInfo) return std::nullopt;
    return linkOf(shareItemForActivityType(*shareInfo, activityType));
}
