#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVPeopleBaseTableViewCellItem;
class QVPeopleBaseTableViewCellItemDataDisplayManager;

// Every carousel row comes with a display manager of its own.
class QVPeopleBaseTableViewCellItemAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVPeopleBaseTableViewCellItem> cellItemPeopleModule();
    std::shared_ptr<QVPeopleBaseTableViewCellItemDataDisplayManager>
    cellItemDataDisplayManagerPeopleModule();

protected:
    void declare() override;
};
