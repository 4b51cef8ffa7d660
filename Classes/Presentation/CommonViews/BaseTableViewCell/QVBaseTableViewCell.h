#pragma once

#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

// The base of most of the screens' cells: a swipeable cell with an optional one-point line at the
// bottom of its content, inset at the sides; it slides with the content.
class QVBaseTableViewCell : public QVSwipeableTableViewCell {
public:
    explicit QVBaseTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::View>& separatorView() const { return separatorView_; }
    // Only left and right count; they apply at the next layout.
    platform::EdgeInsets separatorInsets{0, 16, 0, 16};
    bool isSeparatorHidden() const { return separatorHidden_; }
    void setSeparatorHidden(bool hidden);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> separatorView_;
    bool separatorHidden_ = true;
};
