#pragma once

#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeBaseTableViewCellItem.h"

// The opened node's row above its children: blue, with an arrow up that leads a level back.
class QVInvestorTypeRootTableViewCellItem final : public QVInvestorTypeBaseTableViewCellItem {
protected:
    void configureTypeCell(QVInvestorTypeTableViewCell& cell) override;
};
