/*
 * Stands between the presenter, which passes in levels, and the cell items factory, which makes
 * the rows that this type groups into a section.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVInvestorLevel;
class QVInvestorLevelCellItemsFactory;

// The one section of the levels.
class QVInvestorLevelSectionItemsFactory final {
public:
    std::shared_ptr<QVInvestorLevelCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsWithInvestorLevels(const std::vector<std::shared_ptr<QVInvestorLevel>>& levels);
};
