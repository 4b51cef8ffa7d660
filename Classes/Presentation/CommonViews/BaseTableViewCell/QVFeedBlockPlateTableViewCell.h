/*
 * Declares a table cell that owns one plate view and exposes it for callers to fill, while the
 * cell itself handles the placement.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>
#include <string>

class QVPlateView;

// A row with a coloured title plate at its left, vertically centred.
class QVFeedBlockPlateTableViewCell : public QVBaseTableViewCell {
public:
    // Left inset of the plate, also kept free at the right when measuring.
    static constexpr double kMargin = 16;

    explicit QVFeedBlockPlateTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVPlateView>& plateView() const { return plateView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<QVPlateView> plateView_;
};
