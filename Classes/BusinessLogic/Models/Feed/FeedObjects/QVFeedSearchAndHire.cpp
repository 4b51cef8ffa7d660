#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVFeedSearchAndHire>("QVFeedSearchAndHire");
} // namespace

QVJobContentType QVFeedSearchAndHire::getContentType() const {
    if (additionalInfo == "Search") return QVJobContentType::Search;
    if (additionalInfo == "Hire") return QVJobContentType::Hire;
    if (additionalInfo == "Termination") return QVJobContentType::Termination;
    return QVJobContentType::None;
}

void QVFeedSearchAndHire::setBookmarkInfo(std::shared_ptr<QVBookmarkInfo> info) {
    bookmarkInfo = std::move(info);
}

QVSearchCellItemClass QVFeedSearchAndHire::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchSearchAndHireTableViewCellItem;
}
