/*
 * Declares a header cell with one button and a delegate that is told of its presses.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Control;
}

class QVArrowButton;
class QVPeopleArrowHeaderTableViewCellDelegate;

// A people header whose counted title is a button with an arrow after it, 16 points in.
class QVPeopleArrowHeaderTableViewCell : public platform::TableViewCell {
public:
    explicit QVPeopleArrowHeaderTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<QVArrowButton> arrowButton;

    const std::weak_ptr<QVPeopleArrowHeaderTableViewCellDelegate>& delegate() const {
        return delegate_;
    }
    // Call it on a cell that a shared_ptr already owns, because the first call hands the cell to
    // the button as its target.
    void setDelegate(std::weak_ptr<QVPeopleArrowHeaderTableViewCellDelegate> delegate);

    void arrowButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void layoutSubviews() override;

private:
    // Weak, so a cell waiting for reuse does not keep its last delegate alive.
    std::weak_ptr<QVPeopleArrowHeaderTableViewCellDelegate> delegate_;
    // Set by the first setDelegate and never cleared, since the button keeps its target through
    // reuse.
    bool targetInstalled_ = false;
};
