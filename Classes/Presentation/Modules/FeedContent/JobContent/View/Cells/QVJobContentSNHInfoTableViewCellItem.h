#pragma once

#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentMainInfoTableViewCellItem.h"

// The same row for a search-and-hire announcement: the mandate line in place of the place.
class QVJobContentSNHInfoTableViewCellItem final : public QVJobContentMainInfoTableViewCellItem {
public:
    // "Mandate : $120m, Posted 2025-05-01"; a part the content lacks is empty.
    std::string locationText() const override;
};
