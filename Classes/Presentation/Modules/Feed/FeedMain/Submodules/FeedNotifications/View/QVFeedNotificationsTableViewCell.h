/*
 * Declares the cell that hosts the strip's collection view; it owns the collection and resizes it
 * with itself.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class CollectionView;
}

// The strip's row: a horizontal collection of cards over the whole cell.
class QVFeedNotificationsTableViewCell final : public platform::TableViewCell {
public:
    // Used both between lines and between items of the collection's layout.
    static constexpr double kSpacing = 8;
    // The two insets are totals taken off the cell's width and height, not margins per side.
    static constexpr double kItemWidthInset = 32;
    static constexpr double kItemHeightInset = 40;

    explicit QVFeedNotificationsTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    // Gives access to the collection so that code outside the cell can fill it; the cell keeps its
    // share of ownership.
    const std::shared_ptr<platform::CollectionView>& collectionView() const {
        return collectionView_;
    }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CollectionView> collectionView_;
};
