/*
 * Declares the step between the display manager and the row factory: types go in, table sections
 * come out.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVInvestorType;
class QVInvestorTypeCellItemsFactory;
class QVInvestorTypeDataDisplayManagerInput;

// The one section of a level's rows.
class QVInvestorTypeSectionItemsFactory {
public:
    // Must be set before sectionItemsForObjects is called, which asks for it through QVRequired.
    std::shared_ptr<QVInvestorTypeCellItemsFactory> cellItemsFactory;
    std::weak_ptr<QVInvestorTypeDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForObjects(const std::vector<std::shared_ptr<QVInvestorType>>& types);
};
