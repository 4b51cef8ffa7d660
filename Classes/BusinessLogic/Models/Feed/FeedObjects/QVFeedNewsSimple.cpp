#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVFeedNewsSimple>("QVFeedNewsSimple");
} // namespace

QVSearchCellItemClass QVFeedNewsSimple::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchNewsTableViewCellItem;
}
