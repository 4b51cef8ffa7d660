#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedNotificationsBaseTableViewCellItem;
class QVFeedNotificationsBaseTableViewCellItemDataDisplayManager;

// Makes the strip's rows: every call gives a new row with a data display manager of its own.
class QVFeedNotificationsBaseTableViewCellItemAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem> cellItemFeedNotificationsModule();
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItemDataDisplayManager>
    cellItemDataDisplayManagerFeedNotificationsModule();

protected:
    void declare() override;
};
