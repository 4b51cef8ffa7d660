#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

class QVPeopleBaseTableViewCellItem;
class QVPeopleBaseTableViewCellItemDataDisplayManager;

// Every carousel row comes with a display manager of its own.
class QVPeopleBaseTableViewCellItemAssembly final : public platform::Assembly,
                                                    public platform::InitialAssembly {
public:
    std::shared_ptr<QVPeopleBaseTableViewCellItem> cellItemPeopleModule();
    std::shared_ptr<QVPeopleBaseTableViewCellItemDataDisplayManager>
    cellItemDataDisplayManagerPeopleModule();

protected:
    void declare() override;
};
