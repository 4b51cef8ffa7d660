#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVFeedJob>("QVFeedJob");
} // namespace

void QVFeedJob::setBookmarkInfo(std::shared_ptr<QVBookmarkInfo> info) {
    bookmarkInfo = std::move(info);
}

QVSearchCellItemClass QVFeedJob::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchJobTableViewCellItem;
}
