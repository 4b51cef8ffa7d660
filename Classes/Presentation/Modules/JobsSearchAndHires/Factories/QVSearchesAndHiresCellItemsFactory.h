#pragma once

#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresBaseCellItemsFactory.h"

// The rows of a search-and-hire block: the base spacers and the searches-and-hires plate.
class QVSearchesAndHiresCellItemsFactory final : public QVJobsSearchAndHiresBaseCellItemsFactory {
public:
    CellItem plateCellItemForObjectsCount(size_t count) override;
};
