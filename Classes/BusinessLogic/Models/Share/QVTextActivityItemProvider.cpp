/*
 * Offers the share text of whichever channel is picked, read from the share info at each request.
 */
#include "Classes/BusinessLogic/Models/Share/QVTextActivityItemProvider.h"

#include "Classes/BusinessLogic/Models/Share/QVShareInfo+ActivityType.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"

namespace {

std::optional<QVActivityItem> textOf(const std::shared_ptr<QVShareItem>& item) {
    // Only a missing text gives nothing; a text that is present but empty is still handed over.
    if (!item || !item->text) return std::nullopt;
    return *item->text;
}

} // namespace

// No channel is known yet, so the base gets the generic item's text. It is read before info is
// moved into the member.
QVTextActivityItemProvider::QVTextActivityItemProvider(std::shared_ptr<QVShareInfo> info)
    : QVActivityItemProvider(info ? textOf(info->otherItem) : std::nullopt),
      shareInfo(std::move(info)) {}

std::optional<QVActivityItem>
QVTextActivityItemProvider::itemForActivityType(std::string_view activityType) const {
    if (!shareInfo) return std::nullopt;
    return textOf(shareItemForActivityType(*shareInfo, activityType));
}
