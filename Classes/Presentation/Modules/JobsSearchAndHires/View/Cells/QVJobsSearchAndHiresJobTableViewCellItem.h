#pragma once

#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresBaseTableViewCellItem.h"

// A job row: the second line is the job's location.
class QVJobsSearchAndHiresJobTableViewCellItem final
    : public QVJobsSearchAndHiresBaseTableViewCellItem {
protected:
    std::string secondLineText() const override;
};
