#pragma once

#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresBaseCellItemsFactory.h"

// The rows of a jobs block: wider spacers and the jobs plate.
class QVJobsCellItemsFactory final : public QVJobsSearchAndHiresBaseCellItemsFactory {
public:
    static constexpr double kTopSpacerHeight = 12;
    static constexpr double kBottomSpacerHeight = 16;

    CellItem topSpacerCellItem() override;
    CellItem bottomSpacerCellItem() override;
    CellItem plateCellItemForObjectsCount(size_t count) override;
};
