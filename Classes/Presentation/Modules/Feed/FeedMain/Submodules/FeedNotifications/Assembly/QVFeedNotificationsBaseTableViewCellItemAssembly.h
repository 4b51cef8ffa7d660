#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

class QVFeedNotificationsBaseTableViewCellItem;
class QVFeedNotificationsBaseTableViewCellItemDataDisplayManager;

// Makes the strip's rows: every call gives a new row with a data display manager of its own.
class QVFeedNotificationsBaseTableViewCellItemAssembly final : public platform::Assembly,
                                                               public platform::InitialAssembly {
public:
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem> cellItemFeedNotificationsModule();
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItemDataDisplayManager>
    cellItemDataDisplayManagerFeedNotificationsModule();

protected:
    void declare() override;
};
