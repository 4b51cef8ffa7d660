/*
 * Declares the link between the debug options table and the presenter: sections go in through
 * displayObjectsInTableView, selections come out through the didSelect overrides.
 */
#pragma once

#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsDataDisplayManagerInput.h"

#include <any>
#include <memory>
#include <vector>

namespace platform {
class TableView;
}

class KVBTableViewManager;
class QVDebugOptionsSectionItemsFactory;
class QVDebugOptionsViewOutput;

// Shows the rows in the table and passes each selection on to the presenter.
class QVDebugOptionsDataDisplayManager final : public QVDebugOptionsDataDisplayManagerInput {
public:
    // May be null, in which case selections are dropped.
    std::shared_ptr<QVDebugOptionsViewOutput> output;
    // Needed by each displayObjectsInTableView call, so set it before the view asks for its rows.
    std::shared_ptr<QVDebugOptionsSectionItemsFactory> sectionItemsFactory;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    void displayObjectsInTableView(const std::vector<std::any>& objects,
                                   const std::shared_ptr<platform::TableView>& tableView);

    void didSelectTestFeedData() override;
    void didSelectLiveFeedData() override;
    void didSelectActualVersion() override;
    void didSelectVersionUpdateRequired() override;
    void didSelectVersionUpdateAvailable() override;

private:
    // Null until the first displayObjectsInTableView, so tableViewManager() returns null before
    // that.
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
