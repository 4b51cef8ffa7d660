#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVFeedRankings>("QVFeedRankings");
} // namespace

QVSearchCellItemClass QVFeedRankings::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchRankingsTableViewCellItem;
}
