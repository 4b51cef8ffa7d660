#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVFeedEvent>("QVFeedEvent");
} // namespace

QVSearchCellItemClass QVFeedEvent::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchEventTableViewCellItem;
}
