#pragma once

// The result-row class the search screens build for a search object, one enumerator per row
// class. Every row class derives from QVSearchBaseTableViewCellItem.
enum class QVSearchCellItemClass {
    QVSearchOtherTableViewCellItem,
    QVSearchNewsTableViewCellItem,
    QVSearchEventTableViewCellItem,
    QVSearchFirmTableViewCellItem,
    QVSearchJobTableViewCellItem,
    QVSearchSearchAndHireTableViewCellItem,
    QVSearchRankingsTableViewCellItem,
    QVSearchSyndicateTableViewCellItem,
    QVSearchPeopleTableViewCellItem,
};
