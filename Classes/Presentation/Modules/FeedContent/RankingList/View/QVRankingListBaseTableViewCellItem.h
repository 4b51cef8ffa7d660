#pragma once

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCellItem.h"

#include <memory>

class QVRankingItem;

// A ranked member's person row: name, headline, firm link, picture and firm logo; no rank.
class QVRankingListBaseTableViewCellItem final : public QVProfileTableViewCellItem {
public:
    std::shared_ptr<QVRankingItem> object;

    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
