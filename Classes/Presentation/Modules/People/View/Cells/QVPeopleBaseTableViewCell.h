#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class CollectionView;
}

// The carousel row: a sideways strip of cards filling the row.
class QVPeopleBaseTableViewCell : public QVBaseTableViewCell {
public:
    explicit QVPeopleBaseTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::CollectionView> collectionView;

    void layoutSubviews() override;
};
