/*
 * Gives ranking references their own cell in search results.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"

QVSearchCellItemClass QVFeedRankings::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchRankingsTableViewCellItem;
}
