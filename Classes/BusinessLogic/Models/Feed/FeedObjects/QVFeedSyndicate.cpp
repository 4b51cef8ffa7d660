#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVFeedSyndicate>("QVFeedSyndicate");
} // namespace

QVSearchCellItemClass QVFeedSyndicate::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchSyndicateTableViewCellItem;
}
