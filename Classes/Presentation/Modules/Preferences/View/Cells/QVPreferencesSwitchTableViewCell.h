#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>

namespace platform {
class Switch;
}

// An on/off setting: its sentence and a switch that follows the row's selection; the switch
// itself takes no touches.
class QVPreferencesSwitchTableViewCell final : public QVBaseTableViewCell {
public:
    explicit QVPreferencesSwitchTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Subtitle,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Switch>& switchView() const { return switchView_; }
    platform::EdgeInsets contentInsets() const { return {12, 16, 12, 16}; }
    // Valid after a layout.
    double cellHeight();

    void setSelectedAnimated(bool selected, bool animated) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Switch> switchView_;
};
