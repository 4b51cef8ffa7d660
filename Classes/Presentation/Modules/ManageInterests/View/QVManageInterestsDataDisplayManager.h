#pragma once

#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsDataDisplayManagerInput.h"

#include <memory>
#include <vector>

namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVManageInterestsSectionItemsFactory;
class QVManageInterestsViewOutput;

// Shows the title's room and the tag groups' sections in one table; each display replaces them
// all. Main thread only.
class QVManageInterestsDataDisplayManager final : public QVManageInterestsDataDisplayManagerInput {
public:
    std::shared_ptr<QVManageInterestsViewOutput> output;
    std::shared_ptr<QVManageInterestsSectionItemsFactory> sectionItemsFactory;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    void displaySectionItemsInTableViewScrollDelegate(
        std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections,
        const std::shared_ptr<platform::TableView>& tableView,
        const std::shared_ptr<platform::ScrollViewDelegate>& scrollDelegate);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
