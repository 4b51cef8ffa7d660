#pragma once

#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeDataDisplayManagerInput.h"

#include <memory>
#include <vector>

namespace platform {
class TableView;
}

class KVBTableViewManager;
class QVInvestorTypeSectionItemsFactory;
class QVInvestorTypeViewOutput;

// Shows a level of the tree: the first list by a reload, every later one cross-faded in its place.
// Main thread only.
class QVInvestorTypeDataDisplayManager final : public QVInvestorTypeDataDisplayManagerInput {
public:
    std::shared_ptr<QVInvestorTypeViewOutput> output;
    std::shared_ptr<QVInvestorTypeSectionItemsFactory> sectionItemsFactory;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    void displayObjectsInTableView(const std::vector<std::shared_ptr<QVInvestorType>>& types,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void didSelectCellWithObject(const std::shared_ptr<QVInvestorType>& type) override;

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
