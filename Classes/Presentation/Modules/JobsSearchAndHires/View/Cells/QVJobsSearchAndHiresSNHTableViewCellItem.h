#pragma once

#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresBaseTableViewCellItem.h"

// A search-and-hire row: the second line is the announcement's description.
class QVJobsSearchAndHiresSNHTableViewCellItem final
    : public QVJobsSearchAndHiresBaseTableViewCellItem {
protected:
    std::string secondLineText() const override;
};
