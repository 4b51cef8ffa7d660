#pragma once

#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"

#include <cstdint>
#include <string>

// The plate over a block of searches and hires: the count of all of them, singular up to 1.
class QVJobsSearchesAndHiresPlateTableViewCellItem final
    : public QVFeedBlockPlateTableViewCellItem {
public:
    static std::string titleForCount(uint64_t count);

    explicit QVJobsSearchesAndHiresPlateTableViewCellItem(uint64_t count);
};
