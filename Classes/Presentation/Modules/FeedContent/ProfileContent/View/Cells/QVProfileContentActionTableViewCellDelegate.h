#pragma once

class QVProfileContentActionTableViewCell;

// Hears the action button of the profile page.
class QVProfileContentActionTableViewCellDelegate {
public:
    virtual ~QVProfileContentActionTableViewCellDelegate() = default;

    virtual void
    profileContentActionTableViewCellDidSelect(QVProfileContentActionTableViewCell& cell) = 0;
};
