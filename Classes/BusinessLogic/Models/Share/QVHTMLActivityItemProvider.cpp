/*
 * Offers the mail's HTML and subject from one share info, and answers for the mail channel alone.
 */
#include "Classes/BusinessLogic/Models/Share/QVHTMLActivityItemProvider.h"

#include "Classes/BusinessLogic/Models/Share/QVActivityType.h"
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"

namespace {

std::optional<QVActivityItem> htmlOf(const std::shared_ptr<QVShareInfo>& shareInfo) {
    if (!shareInfo || !shareInfo->mailItem || !shareInfo->mailItem->html) return std::nullopt;
    return *shareInfo->mailItem->html;
}

} // namespace

// The base is initialised before the member, so the HTML is read from info before info is moved
// away.
QVHTMLActivityItemProvider::QVHTMLActivityItemProvider(std::shared_ptr<QVShareInfo> info)
    : QVActivityItemProvider(htmlOf(info)), shareInfo(std::move(info)) {}

std::optional<QVActivityItem>
QVHTMLActivityItemProvider::itemForActivityType(std::string_view activityType) const {
    if (activityType != kQVActivityTypeMail) return std::nullopt;
    return htmlOf(shareInfo);
}

std::optional<std::string>
QVHTMLActivityItemProvider::subjectForActivityType(std::string_view activityType) const {
    // The HTML isn't checked here: a mail item with only a title still gives a subject, though
    // itemForActivityType gives no body.
    if (activityType != kQVActivityTypeMail || !shareInfo || !shareInfo->mailItem)
        return std::nullopt;
    return shareInfo->mailItem->title;
}
