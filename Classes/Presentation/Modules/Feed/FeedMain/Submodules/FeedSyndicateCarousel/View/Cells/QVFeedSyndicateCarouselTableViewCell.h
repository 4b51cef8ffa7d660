#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class CollectionView;
}

// The carousel row: a horizontal strip of cards 12 points below the row's top and above its
// bottom.
class QVFeedSyndicateCarouselTableViewCell final : public platform::TableViewCell {
public:
    static constexpr double kVerticalInset = 12;

    explicit QVFeedSyndicateCarouselTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::CollectionView>& collectionView() const {
        return collectionView_;
    }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CollectionView> collectionView_;
};
