/*
 * Gives syndicate references their own cell in search results.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"

QVSearchCellItemClass QVFeedSyndicate::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchSyndicateTableViewCellItem;
}
