/*
 * Declares the row for a setting picked from a list: a container, a title and a select view that
 * the row's item fills through the accessors. Its height is read back from a finished layout, so
 * text has to be set and the layout run before the height is asked for.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>

namespace platform {
class Label;
}

class QVSelectView;

// A choice setting: its sentence and, under it, the chosen value; the row takes the tap.
class QVPreferencesPickerTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kSelectHeight = 44;
    static constexpr double kGap = 8;

    explicit QVPreferencesPickerTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<QVSelectView>& selectView() const { return selectView_; }
    // Order is top, left, bottom, right, so the bottom gap of 16 is larger than the 12 at the top.
    platform::EdgeInsets contentInsets() const { return {12, 16, 16, 16}; }
    // preferencesRowHeight calls it straight after laying the cell out at the table's size.
    double cellHeight() const;

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<QVSelectView> selectView_;
};
