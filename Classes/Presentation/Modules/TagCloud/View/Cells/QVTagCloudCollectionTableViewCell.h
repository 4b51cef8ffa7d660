#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class CollectionView;
class Control;
} // namespace platform

class QVTagCloudCollectionTableViewCellDelegate;

// The row of a tag cloud: the chips in lines from the left, and "SHOW MORE" in the bottom 44
// points while they do not fit.
class QVTagCloudCollectionTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kCollapsedHeight = 184;
    static constexpr double kButtonAreaHeight = 44;

    explicit QVTagCloudCollectionTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::CollectionView>& collectionView() const {
        return collectionView_;
    }
    std::shared_ptr<platform::Button> showMoreButton;

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    const std::weak_ptr<QVTagCloudCollectionTableViewCellDelegate>& delegate() const {
        return delegate_;
    }
    void setDelegate(std::weak_ptr<QVTagCloudCollectionTableViewCellDelegate> delegate);
    // The chips' whole height when expanded, else at most the collapsed height.
    double cellHeight() const;

    void onShowMoreButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CollectionView> collectionView_;
    std::weak_ptr<QVTagCloudCollectionTableViewCellDelegate> delegate_;
    bool expanded_ = false;
    bool targetInstalled_ = false;
};
