#pragma once

#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"

#include <cstdint>
#include <string>

// The plate over a block of jobs: the count of all of them, singular up to 1.
class QVJobsSearchAndHiresPlateTableViewCellItem final : public QVFeedBlockPlateTableViewCellItem {
public:
    static std::string titleForCount(uint64_t count);

    explicit QVJobsSearchAndHiresPlateTableViewCellItem(uint64_t count);
};
