/*
 * Declares the select row, which shares ownership of its select view and reports taps to a
 * delegate it does not keep alive. Hold the row in a shared pointer before calling setDelegate,
 * because that call registers the row as the tap target.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditBaseTableViewCell.h"

#include <memory>

class QVAccountEditSelectTableViewCellDelegate;
class QVSelectView;

namespace platform {
class Control;
}

// A titled row with a select view that grows with its value.
class QVAccountEditSelectTableViewCell final : public QVAccountEditBaseTableViewCell {
public:
    explicit QVAccountEditSelectTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVSelectView>& selectView() const { return selectView_; }
    std::shared_ptr<QVAccountEditSelectTableViewCellDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<QVAccountEditSelectTableViewCellDelegate> delegate);

    // Derived from the last layout, so a changed value counts after the next layoutSubviews.
    double cellHeight() const override;
    void layoutSubviews() override;
    void selectViewTapped(const std::shared_ptr<platform::Control>& sender);

private:
    std::shared_ptr<QVSelectView> selectView_;
    std::weak_ptr<QVAccountEditSelectTableViewCellDelegate> delegate_;
    // Set by the first setDelegate and not cleared again, which keeps the tap target from being
    // added twice.
    bool connected_ = false;
};
