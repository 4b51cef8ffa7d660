#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItemAction.h"

class QVActionableTableViewCellItem;

// Hears the actions of the rows it serves, each with the row it came from: one target serves a
// whole list, so a row carries no handlers of its own. Main thread only.
class QVActionableTableViewCellItemActionTarget {
public:
    virtual ~QVActionableTableViewCellItemActionTarget() = default;

    virtual void
    actionableTableViewCellItemDidTriggerAction(QVActionableTableViewCellItem& row,
                                                QVActionableTableViewCellItemAction action) = 0;
};
