#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVTagCloudBaseTableViewCellItem;
class QVTagCloudBaseTableViewCellItemDataDisplayManager;
class QVTagCloudBaseTableViewCellItemDataSizeManager;

// Every cloud row comes with a display manager and a size manager of its own.
class QVTagCloudBaseTableViewCellItemAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVTagCloudBaseTableViewCellItem> cellItemTagCloudModule();
    std::shared_ptr<QVTagCloudBaseTableViewCellItemDataDisplayManager>
    cellItemDataDisplayManagerTagCloudModule();
    std::shared_ptr<QVTagCloudBaseTableViewCellItemDataSizeManager>
    cellItemDataSizeManagerTagCloudModule();

protected:
    void declare() override;
};
