#pragma once

class QVProfileTableViewCell;

// Hears the firm button of a person row.
class QVProfileTableViewCellDelegate {
public:
    virtual ~QVProfileTableViewCellDelegate() = default;

    virtual void profileTableViewCellDidRequestFirm(QVProfileTableViewCell& cell) = 0;
};
